/// The records that carry a revive offer into its dialog and the answer back to the level.
#pragma once

#include "game/contracts/Constant.h"
#include "game/contracts/LevelParams.h"
#include "game/contracts/Placements.h"

namespace HotFix {

/// Why the level would be lost: a full bar, or the clock.
ENUM(ReviveType, Normal, TimeRunOut);

struct ReviveShowData {
    int Level = 0;
    int ReviveCount = 0;    // revives used in this attempt
    int AdReviveCount = 0;  // those of them paid with a video
    AdPlacement ReviveAdName{};
    Constant::ItemID ItemID{};
    HotFix::ReviveType ReviveType{};
    int DeleteBalloonCount = 0;
    HotFix::LevelType LevelType{};
    int ReviveFreezeTime = 0;
    int StarNum = 0;

    static ReviveShowData Build(AdPlacement adName, Constant::ItemID itemID, HotFix::ReviveType reviveType, int level,
                                int reviveFreezeTime, int reviveCount, int adReviveCount) {
        return {.Level = level,
                .ReviveCount = reviveCount,
                .AdReviveCount = adReviveCount,
                .ReviveAdName = adName,
                .ItemID = itemID,
                .ReviveType = reviveType,
                .ReviveFreezeTime = reviveFreezeTime};
    }
};

struct ReviveResult {
    ReviveShowData Params;  // the offer that this answers
    Constant::ReviveType RevivePass{};
    int AddTime = 0;  // seconds for the level's clock
    bool IsFreeRevive = false;

    static ReviveResult Create(const ReviveShowData& param, Constant::ReviveType pass, int addTime, bool isFreeRevive) {
        return {param, pass, addTime, isFreeRevive};
    }
};

}  // namespace HotFix
