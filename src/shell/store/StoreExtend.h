/// The app's way into the shop. It registers the catalogue, blocks the screen while a purchase runs, hands each paid
/// purchase to `OnProcessPurchaseListener` to be granted, and reports it.
#pragma once

#include "shell/store/IIAPListener.h"

namespace Shell {

class StoreExtend : public IIAPListener {
public:
    static StoreExtend& I();

    /// When on, price texts are the shop's own. It stays off, so every price is the catalogue's.
    bool CanPurchase = false;
    BillingBackend* Controller = nullptr;

    /// Grants a purchase and returns the player's level, for the report. Throwing leaves the transaction open.
    Delegate<int(const std::string& businessProductId, const Product& product, bool isFirstPurchase)>
        OnProcessPurchaseListener;
    Action<> OnInitializedListener;
    Action<> OnPurchaseFailedListener;
    Action<> OnPurchaseStartListener;
    Action<> OnRestoreStartListener;
    Action<> OnRestoreCompleteListener;

    void Init();
    void Purchase(int businessProductId, const std::string& productId, int level);

    std::optional<Product> GetProduct(const std::string& storeProductId) const;
    /// The shop's price; 0 for a product it does not know.
    double GetPriceNumber(const std::string& storeProductId) const;
    /// Such as "$4.99"; empty for a product that is not in the catalogue.
    std::string GetPriceString(const std::string& storeProductId) const;

    void OnRestoreStart();
    void OnRestoreComplete();

private:
    void OnInitialized(BillingBackend& controller) override;
    void InitializeProducts(std::vector<ProductDefinition>& builder) override;
    void OnPurchaseFailed(const std::string& msg) override;
    bool OnPurchaseSuccess(const std::string& businessProductId, const Product& product) override;
    void OnPurchaseStart() override;
};

}  // namespace Shell
