/*
 * Maps a growing level or step onto finite chest tables by starting over, for level chests by
 * subtracting goals and for star chests by a remainder.
 */
#include "game/managers/RewardConfigMgr.h"

#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"

namespace HotFix {

const TMainLevelPassReward* RewardConfigMgr::GetMosaicorLevelReward(int level, int& progress) const {
    const auto chests = Config().cfgTMainLevelPassReward.SortedById();
    progress = level;

    int levelsPerRound = 0;
    for (const auto* chest : chests) levelsPerRound += chest->GoalNum;
    // Guards the loop below, which would never end if the goals added up to 0 and would divide by
    // zero on an empty table.
    if (levelsPerRound <= 0) return nullptr;

    // With goals of 5 and 10, level 18 leaves 13, then 3, and ends at the first chest with
    // progress 3. Level 5 still returns the first chest, as full.
    for (size_t index = 0;; index = (index + 1) % chests.size()) {
        if (chests[index]->GoalNum >= progress) return chests[index];
        progress -= chests[index]->GoalNum;
    }
}

const TStarChest* RewardConfigMgr::GetTileStarStepReward(int /*starNum*/, int step) const {
    const auto& chests = Config().cfgTStarChest;
    step = std::max(step, 1);
    if (DB::User().StarStep < chests.Count()) return chests.Find(step);

    const int loopStart = Config().cfgTConstant.StarChestLoopId;
    const int loopLength = chests.Count() - loopStart;
    return chests.Find(loopStart + (loopLength == 0 ? step : step % loopLength));
}

}  // namespace HotFix
