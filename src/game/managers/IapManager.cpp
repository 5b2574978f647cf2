/*
 * Turns paid store products into granted goods. Purchase sends a row's key and store id to the
 * shop layer, whose callback brings the result to ProcessPurchase, perhaps in a later run of the
 * app. That finds the row, by its key or else by the product, and HandlePurchase grants the items,
 * informs the live events, counts the purchase and announces it. The price queries stand apart
 * from this path and change nothing.
 */
#include "game/managers/IapManager.h"

#include "core/Logger.h"
#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/Screens.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/Grant.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/events/battlepass/BattlePassActivity.h"
#include "game/managers/events/chests/InfiniteRewardActivity.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"
#include "shell/store/Store.h"
#include "shell/store/StoreExtend.h"
#include "shell/store/StoreProduct.h"

namespace HotFix {

using Shell::StoreExtend;
namespace {

// The row granted for a non-consumable product that arrives without a usable key.
constexpr int kAdRemovalRow = 20000;

bool IsAdRemoval(const IntList& item) {
    return ToItem(item.at(0)) == ItemID::NoAds;
}

/// The row to grant for a paid product that is tied to none, as after a kill during the payment.
const TStore* FindRowOfProduct(const Product& product) {
    // Any non-consumable is treated as the ad removal. A player who has it gets null, so a
    // restored purchase is not granted again.
    if (product.Definition.Type == Engine::ProductType::NonConsumable) {
        return DB::User().NoAds ? nullptr : Config().cfgTStore.Find(kAdRemovalRow);
    }
    const auto& rows = Config().cfgTStore;
    const auto sellsProduct = [&](const TStore& row) { return std::to_string(row.StoreID) == product.Definition.Id; };
    // Rows can share a store product, and then the product alone does not tell which row was
    // bought. One match is granted; with two rows on the same StoreID the count is 2, so the case
    // is logged and null returned.
    if (std::ranges::count_if(rows, sellsProduct) == 1) return &*std::ranges::find_if(rows, sellsProduct);

    Logger::LogError("IapManager.ProcessPurchase() => 找不到唯一的商品配置，StoreID:" + product.Definition.Id);
    return nullptr;
}

void GrantItems(const IntGrid& items) {
    for (const IntList& item : items) {
        // The ad removal is a flag on the player and not an inventory item, so it skips the item
        // grant and takes the banner down at once.
        if (!IsAdRemoval(item)) {
            GrantWithFlight({item}, ItemPlacement::shop);
        } else if (!DB::User().NoAds) {
            DB::User().NoAds = true;
            AdsUtils::I().HideBanner();
        }
    }
}

void HandToLiveEvents(const TStore& row) {
    const auto& events = GlobalMgr::ActivityMgr();
    if (row.ID == BattlePassActivity::UltimateBuyId) {
        events.GetActivity<BattlePassActivity>()->BuyUltimate();
    } else if (row.ID == BattlePassActivity::PremiumBuyId) {
        events.GetActivity<BattlePassActivity>()->BuyPremium();
    } else if (row.Type == Constant::ProductType::LuckyBundle) {
        const auto chain = events.GetActivity<InfiniteRewardActivity>();
        const auto chest = chain->GetChest(chain->CurrentChestId());
        // The chain moves on only when the bought row is the one its current chest asks for. The
        // current chest is read at delivery, not when the purchase began.
        if (chest && chest->Config->PurchaseType == row.ID) chain->ClaimChest(chest->Id);
    }
}

/// The shop's own record of a catalogue product, when its prices are to be shown.
std::optional<Product> FindPricedByShop(const Shell::StoreProductDef& entry) {
    if (!StoreExtend::I().CanPurchase) return std::nullopt;
    return Shell::Store::I().GetProduct(std::to_string(entry.ProductID));
}

}  // namespace

IapManager::IapManager() {
    // Bound in the constructor, ahead of Init, so that a purchase delivered while the shop layer
    // starts already finds its listener.
    StoreExtend::I().OnProcessPurchaseListener = std::bind_front(&IapManager::ProcessPurchase, this);
}

void IapManager::Init() {
    StoreExtend::I().Init();
}

void IapManager::Purchase(const std::string& businessProductId) {
    if (const TStore* row = Config().cfgTStore.Find(businessProductId)) {
        StoreExtend::I().Purchase(row->ID, std::to_string(row->StoreID), DB::User().Level);
    }
}

void IapManager::RestoreStart() {
    Shell::Store::I().RestorePurchase();
}

double IapManager::GetPrice(const std::string& storeProductId) const {
    const auto* entry = Shell::StoreProduct::Instance().Find(storeProductId);
    return entry ? entry->Price : 0;
}

double IapManager::GetLocalizedPrice(const std::string& storeProductId) const {
    const auto* entry = Shell::StoreProduct::Instance().Find(storeProductId);
    // Falls back in two steps: to the catalogue price when the shop has no record or its prices
    // are not to be shown, and to 0 when the catalogue lacks the product too.
    const auto product = entry ? FindPricedByShop(*entry) : std::nullopt;
    return product ? product->LocalizedPrice : GetPrice(storeProductId);
}

std::string IapManager::GetPriceString(const std::string& storeProductId) const {
    return StoreExtend::I().GetPriceString(storeProductId);
}

std::optional<Product> IapManager::GetProduct(const std::string& storeProductId) const {
    return Shell::Store::I().GetProduct(storeProductId);
}

int IapManager::ProcessPurchase(const std::string& businessProductId, const Product& product,
                                bool /*isFirstPurchase*/) {
    const TStore* row = Config().cfgTStore.Find(businessProductId);
    // A purchase that still awaits approval is reported under its store product id. It comes again once it is paid.
    const bool isDeferred = businessProductId == product.Definition.Id;
    // The search by product must leave deferred purchases out, or the goods would be handed over
    // before they are paid for. For those the row stays null and nothing is granted.
    if (!row && !isDeferred) row = FindRowOfProduct(product);
    if (row) HandlePurchase(*row);
    return DB::User().Level;
}

void IapManager::HandlePurchase(const TStore& config) {
    auto& user = DB::User();
    // Stops before anything is recorded, so a repeated delivery of the ad removal is neither
    // counted nor announced.
    if (IsAdsProduct(config.Items) && user.NoAds) return;

    user.IsPayUser = true;
    user.LastPayTime = Clock::Now().Ticks;
    GrantItems(config.Items);
    HandToLiveEvents(config);
    DB::Shop().AddBuyShopNum(config.ID);

    // Sent after the grants and the count, so that listeners see the player's new state.
    Global::DispatchEvent(EVENT_ID_IAP_SUCCESS, &config);
    Screens::I().ShowPurchaseSuccess();
}

bool IapManager::IsAdsProduct(const IntGrid& items) {
    return std::ranges::any_of(items, IsAdRemoval);
}

}  // namespace HotFix
