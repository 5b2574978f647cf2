/*
 * Compares the level being entered with the saved last one, before overwriting that with it.
 */
#include "game/level/records/BalloonTrackData.h"

#include "game/player/DB.h"

namespace HotFix {

void BalloonTrackData::TrackLevelType(int level) {
    const bool isNew = DB::Track().EntryLevelTile() != level;
    LevelType = isNew ? "New" : "Continue";
    if (isNew) DB::Track().EntryLevelTile = level;
}

}  // namespace HotFix
