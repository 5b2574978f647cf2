/// Runs one purchase at a time in the phone's shop. It remembers which of the game's offers a paid transaction was for
/// until the listener has granted it, so a purchase cut short by a crash is granted at the next start.
#pragma once

#include "shell/store/IIAPListener.h"

namespace Shell {

class Store : public BillingListener {
public:
    static Store& I();

    /// Only the first call has an effect. The listener lives as long as the app.
    void Init(IIAPListener* listener);

    /// `payLoad` is the business product id that the listener gets back when the purchase is paid.
    void InitiatePurchase(const std::string& productId, int payLoad);
    /// Nothing for an id that the shop does not know and, with a logged error, before it has started.
    std::optional<Product> GetProduct(const std::string& productID) const;
    /// This platform's shop delivers what the player owns by itself.
    void RestorePurchase() {}

    bool IsInitialized() const { return Controller != nullptr; }

private:
    void OnInitialized() override;
    void OnInitializeFailed(BillingFailure reason) override;
    PurchaseResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, const std::string& message) override;
    void OnPurchaseDeferred(const Product& product) override;

    /// Ends the running purchase and returns its business product id.
    int EndPurchase();
    void Fail(const std::string& msg);

    bool m_PurchaseInProgress = false;
    int m_payLoad = 0;
    std::string m_productId;
    IIAPListener* m_listener = nullptr;
    std::optional<std::vector<ProductDefinition>> Builder;
    BillingBackend* Controller = nullptr;
};

}  // namespace Shell
