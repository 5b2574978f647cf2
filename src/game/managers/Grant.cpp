/*
 * Adds reward rows to the player's items one at a time; the flight variant credits each row before
 * its item flies, and a row with fewer than two entries throws.
 */
#include "game/managers/Grant.h"

#include "game/contracts/Screens.h"
#include "game/player/DB.h"

namespace HotFix {

void Grant(const IntGrid& rewards, ItemPlacement placement) {
    auto& user = DB::User();
    for (const IntList& reward : rewards) user.AddItem(ToItem(reward.at(0)), reward.at(1), user.Level, placement);
}

void GrantWithFlight(const IntGrid& rewards, ItemPlacement placement) {
    for (const IntList& reward : rewards) {
        Grant({reward}, placement);
        Screens::I().FlyItemToBanner(ToItem(reward.at(0)));
    }
}

}  // namespace HotFix
