/// How fast the player won the last ten main levels, each as a z-value: standard deviations above the level's
/// expected time. The next level's clock is set from it. Every change is saved at once.
#pragma once

#include "game/contracts/Prelude.h"

namespace HotFix {

struct LevelDynamicData {
    RECORD(LevelDynamicData);
    FIELD(bool, failedWithTimeOver);  // the level was lost to the clock before it was won
    FIELD(float, levelZ2);
    FIELD(float, costTime);
    FIELD(int, level);
};

class LevelDynamicHistory {
public:
    /// Records a win, and starts the count of time-outs anew.
    static void AddLevelDynamicTimeData(int level, float z2, float costTime);
    /// The mean of the last three wins, or the slowest of them after a time-out; 1 without any.
    static float GetLevelZ2();
    static bool LastLevelFailedWithTimeOut();
};

}  // namespace HotFix
