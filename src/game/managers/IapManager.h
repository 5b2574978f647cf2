/// The game's side of purchases: it starts them, names their prices and grants what was paid for, also when the shop
/// delivers it after a restart. A buyer hears of success through EVENT_ID_IAP_SUCCESS and of failure not at all.
#pragma once

#include "engine/platform/Billing.h"
#include "framework/Singleton.h"
#include "game/config/EconomyRows.h"
#include "game/contracts/GlobalEvent.h"

namespace HotFix {

class IapManager : public Singleton<IapManager> {
public:
    /// On the global bus with the `const TStore*` that was granted.
    static constexpr auto EVENT_ID_IAP_SUCCESS = GlobalEvent::IapSuccess;

    IapManager();
    static IapManager& I() { return Instance(); }

    void Init();
    /// Starts buying the TStore row with that key; an unknown key does nothing.
    void Purchase(const std::string& businessProductId);
    void RestoreStart();

    // A store product id is a row's StoreID as text. One that the catalogue lacks has the price 0 and an empty text.
    double GetPrice(const std::string& storeProductId) const;
    double GetLocalizedPrice(const std::string& storeProductId) const;
    std::string GetPriceString(const std::string& storeProductId) const;
    std::optional<Product> GetProduct(const std::string& storeProductId) const;

    /// Grants a completed purchase and returns the player's level.
    int ProcessPurchase(const std::string& businessProductId, const Product& product, bool isFirstPurchase);
    /// Grants one row of the store table.
    void HandlePurchase(const TStore& config);
    static bool IsAdsProduct(const IntGrid& items);
};

}  // namespace HotFix
