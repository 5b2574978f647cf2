/*
 * Finds a way to pay for one item: the item itself first, then coins, then a video or the shop.
 * IsUseItem returns the payment for the caller to spend, while CheckEnough only answers whether a
 * number is affordable and opens nothing.
 */
#include "game/player/ItemPayment.h"

#include "game/config/ConfigMgr.h"
#include "game/contracts/Screens.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"

namespace HotFix::Constant {
namespace {

constexpr int kDefaultPrice = 100;

}  // namespace

bool IsOfferedForVideo(ItemID id) {
    const User& user = DB::User();
    return !user.IsPayUser && user.Level > Config().cfgTConstant.NoItemShowShopUnlockLevel && id != ItemID::Revive;
}

int PriceOf(ItemID id) {
    const TItemList* row = Config().cfgTItemList.Find(ToInt(id));
    return row ? row->CostNum : kDefaultPrice;
}

std::optional<Payment> IsUseItem(ItemID id, AdPlacement placement, int level, Action<bool> callback) {
    if (DB::User().IsEnough(id, 1)) {
        // A held AD item is no payment: it skips the coin branch and falls through to the video or
        // the shop.
        if (id != ItemID::AD) return Payment{id, 1};
    } else if (DB::User().IsEnough(ItemID::Coin, PriceOf(id))) {
        return Payment{ItemID::Coin, PriceOf(id)};
    }

    if (IsOfferedForVideo(id)) {
        AdsUtils::I().ShowRewardAds(placement, level, [id, level, callback](bool watched) {
            if (watched) DB::User().AddItem(id, 1, level, ItemPlacement::freeitem);
            callback(watched);
        });
    } else {
        Screens::I().ShowShop({.Type = ShopType::Small, .ItemID = id, .IsShowTopBanner = true});
    }
    return std::nullopt;
}

bool CheckEnough(ItemID id, int number) {
    if (id == ItemID::AD || DB::User().IsEnough(id, number)) return true;
    // Coins cannot buy coins. The product is 64-bit because 30,000,000 at 100 each is
    // 3,000,000,000, beyond a 32-bit int.
    return id != ItemID::Coin && DB::User().GetItemNum(ItemID::Coin) >= std::int64_t{number} * PriceOf(id);
}

}  // namespace HotFix::Constant
