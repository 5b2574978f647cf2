/// The base of the player's saved tables, whose fields all stay on the device. Times are ticks of the local clock.
/// The keys are a stored format: their spelling is fixed.
#pragma once

#include "core/db/DBList.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

/// Marks a number or time that its owner has not set yet.
inline constexpr int kUnset = -1;

class PlayerTable : public DBTable {
public:
    PlayerTable() : DBTable({DBStoreType::Save, DBPutType::Local}) {}
};

}  // namespace HotFix
