/// What analytics wants to know about one play.
#pragma once

#include "game/contracts/Constant.h"

namespace HotFix {

struct BalloonTrackData {
    std::string LevelType;  // "New", or "Continue" when the player entered this level last time too
    std::map<ItemID, int> CostItem;

    void Clear() { *this = {}; }
    void TrackLevelType(int level);
    void UseItem(ItemID id, int number) { CostItem[id] += number; }
};

}  // namespace HotFix
