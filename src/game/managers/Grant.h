/// Credits reward lists to the player's inventory at the player's level. A list has one row [item id, count] an item.
#pragma once

#include "game/contracts/Placements.h"

namespace HotFix {

void Grant(const IntGrid& rewards, ItemPlacement placement);

/// Also has the top banner fly each item in.
void GrantWithFlight(const IntGrid& rewards, ItemPlacement placement);

}  // namespace HotFix
