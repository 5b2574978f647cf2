/// What every screen that sells something asks of a row of the store table.
#pragma once

#include "game/config/EconomyRows.h"

namespace HotFix {

/// The price as the app store writes it.
std::string PriceOf(const TStore& row);
/// The counts of the row's coin entries, in order.
IntList CoinsOf(const TStore& row);

}  // namespace HotFix
