/// The pacing of interstitials: one clock since the last full-screen ad, which survives a restart, and one for the
/// ads inside a level. Both are Unix milliseconds in UTC.
#pragma once

#include "game/contracts/Constant.h"
#include "game/contracts/Placements.h"

namespace HotFix {

class AdsPlayData {
public:
    /// Without a stored clock it starts now, so a fresh install waits a full cool-down.
    AdsPlayData();

    /// An interstitial was shown for the level's end; the next request on the way to the next level is refused.
    bool LevelFinishStatus = false;

    bool IsReady(AdPlacement placement, Constant::MiniGameType miniGameType);
    /// Seconds between two interstitials outside a level.
    static int GetCd(int level);

    void ResetAllInterval();
    void ResetInGameInterval();

private:
    std::int64_t _interval;
    std::int64_t _inGameInterval = 0;
};

}  // namespace HotFix
