/// The column types of the tables. A column that a row leaves out reads as zero, false or empty.
#pragma once

#include "game/contracts/Prelude.h"

namespace HotFix {

using FloatGrid = std::vector<FloatList>;

}  // namespace HotFix
