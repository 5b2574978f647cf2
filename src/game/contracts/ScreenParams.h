/// Arguments of the shared screens that code beneath the screens has to name.
#pragma once

#include "game/contracts/Constant.h"

namespace HotFix {

enum class ShopType { Small, All };

/// What the shop opens with, and what it reports when it closes.
struct ShopParam {
    ShopType Type = ShopType::Small;
    Constant::ItemID ItemID{};  // the item that the player was short of
    bool IsPay = false;         // something was bought while it was open
    bool IsShowTopBanner = false;
};

enum class ETopBannerItem { Coin, Star, Heart };
enum class ETopBannerAniType { None, Fade };

}  // namespace HotFix
