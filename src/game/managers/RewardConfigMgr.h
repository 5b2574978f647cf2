/// Finds the level chest and the star chest that the player is working towards. Both chains repeat without end.
#pragma once

#include "framework/Singleton.h"
#include "game/config/EconomyRows.h"

namespace HotFix {

class RewardConfigMgr : public Singleton<RewardConfigMgr> {
public:
    /// The chest being filled after `level` passed levels, and in `progress` the levels already in it. Null when the
    /// table has no chest that can be filled.
    const TMainLevelPassReward* GetMosaicorLevelReward(int level, int& progress) const;

    /// The star chest of a step, or null.
    const TStarChest* GetTileStarStepReward(int starNum, int step) const;
};

}  // namespace HotFix
