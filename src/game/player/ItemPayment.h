/// Decides how a booster is paid for: with the item itself, with coins, by a video, or at the shop.
#pragma once

#include "game/contracts/Constant.h"
#include "game/contracts/Placements.h"

namespace HotFix::Constant {

/// `Number` of `UseId` pays for one use.
struct Payment {
    ItemID UseId;
    int Number;
};

/// The coin price of one; 100 for an item that the table lacks.
int PriceOf(ItemID id);

/// Whether a player who cannot pay for it is shown a video rather than the shop.
bool IsOfferedForVideo(ItemID id);

/// What the caller can spend right now; nothing is spent here. When the player has neither the item nor the coins,
/// the result is empty and a video or the shop is opened. Only a video calls back: with true once it has earned one
/// of the item.
std::optional<Payment> IsUseItem(ItemID id, AdPlacement placement, int level, Action<bool> callback);

/// Whether the player holds that many of the item, or the coins to buy them.
bool CheckEnough(ItemID id, int number);

}  // namespace HotFix::Constant
