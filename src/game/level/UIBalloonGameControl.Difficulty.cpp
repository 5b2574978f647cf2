// Fitting levels to the player: the clock follows their pace, and the number of kinds their wins and losses.
#include "game/level/UIBalloonGameControl.h"
#include "core/Logger.h"
#include "game/config/ConfigMgr.h"
#include "game/level/records/LevelDynamicHistory.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"

namespace HotFix {
namespace {

constexpr int TimeStep = 5;

/// Drops the fraction. Saved numbers can be anything, so the result is held where sums of it cannot overflow.
int Truncate(float value) {
    constexpr int Limit = 100'000'000;
    return std::clamp(FloorToInt(std::trunc(value)), -Limit, Limit);
}

int Difficulty() {
    return Truncate(static_cast<float>(DB::User().DynamicDiffculty()));
}

}  // namespace

// Replaces LevelConfig.Time, which is also its own input, so a second call would start from the
// adjusted time. Other level types, levels with the switch off and settings without exactly four
// numbers keep their time.
void UIBalloonGameControl::AdjustLevelTime() {
    if (LevelConfig.IsDynaTimeUse == 0 || Type != LevelType::Main) {
        return Logger::LogWarning(Format("level:{0}不参与动态难度计算", Level));
    }
    const FloatList& cfg = DB::User().IsPayUser() ? LevelConfig.DynaLevelTimeCfg2 : LevelConfig.DynaLevelTimeCfg;
    if (cfg.size() != 4) {
        return Logger::LogWarning("TConstant中DynaLevelTimeCfg字段数据不为4，会导致后续计算出错，不执行时间修正逻辑");
    }
    // The first two settings are factors of the level's configured time and bound the estimate
    // from above and below.
    const float most = cfg[0] * static_cast<float>(LevelConfig.Time);
    const float least = cfg[1] * static_cast<float>(LevelConfig.Time);
    const float timeOutsPerStep = cfg[2], secondsPerStep = cfg[3];

    HistoryZ1 = LevelDynamicHistory::GetLevelZ2();
    // The estimate is the average time shifted by the player's HistoryZ1 times the spread. With an
    // average of 60, a spread of 10 and a HistoryZ1 of 0.5 it is 65.
    int time = Truncate(LevelConfig.AvgTime + HistoryZ1 * LevelConfig.SdTime);
    if (most < static_cast<float>(time)) {
        time = Truncate(most);
    } else if (least > static_cast<float>(time)) {
        time = Truncate(least);
    }
    const auto timeOuts = static_cast<float>(DB::User().MainLevelFailCountWithTimeOut());
    // Time for repeated timeouts is added after the bounds, so it can exceed the upper one. With 2
    // timeouts per step and 10 seconds per step, 2 timeouts add nothing, 3 add 10 and 5 add 20.
    if (timeOutsPerStep < timeOuts) time += Truncate(secondsPerStep * std::trunc((timeOuts - 1) / timeOutsPerStep));
    // Moves up to the next multiple of five, even from an exact one: 62 and 60 both become 65.
    LevelConfig.Time = time / TimeStep * TimeStep + TimeStep;
}

bool UIBalloonGameControl::IsOpenDynamicDifficulty() const {
    return Level >= Config().cfgTConstant.DynamicDifficultyUnlockLevel;
}

// A negative value climbs back by DynamicDifficultySubValue, and zero or more grows by
// DynamicDifficultyAddValue. No upper limit is applied to the stored value; CountKindsToDeal
// limits its effect instead.
void UIBalloonGameControl::AddDynamicDifficulty() {
    if (!IsOpenDynamicDifficulty()) return;
    const TConstant& constants = Config().cfgTConstant;
    const int before = Difficulty();
    const int after = before + (before < 0 ? constants.DynamicDifficultySubValue : constants.DynamicDifficultyAddValue);
    DB::User().DynamicDiffculty = after;
    Logger::LogMagenta(Format("增加动态难度, 增加后，动态难度值:{0}", after));
}

// A positive value stops at zero on its way down: 1 lowered by 3 gives 0, not -2. From zero or
// below it falls by a separate amount, but not past DynamicDifficultyLowest.
void UIBalloonGameControl::SubDynamicDifficult() {
    if (!IsOpenDynamicDifficulty()) return;
    const TConstant& constants = Config().cfgTConstant;
    const int before = Difficulty();
    const int lowered = before > 0 ? std::max(before - constants.DynamicDifficultySubValue, 0)
                                   : before - RuntimeUtils::GetDynamicDifficultyNegativeSubValue();
    const int after = std::max(lowered, constants.DynamicDifficultyLowest);
    DB::User().DynamicDiffculty = after;
    Logger::LogMagenta(Format("降低动态难度, 降低后，动态难度值:{0}", after));
}

// Needs Layers to be built. Difficulty shifts the shape's group count for mixed layers only; other
// shapes keep it.
int UIBalloonGameControl::CountKindsToDeal() const {
    const int groups = static_cast<int>(ShapeConfig.Ids.size());
    if (ShapeConfig.Type != HotFix::LevelConfig::LayerMixType || !IsOpenDynamicDifficulty()) return groups;
    const TConstant& constants = Config().cfgTConstant;
    const int wanted = std::min(groups + Difficulty(), constants.BalloonFixedTypeMax);
    // The number of triples on the board is applied last and so overrides the minimum. With 8
    // groups, difficulty 3 and a maximum of 10, the wish is 10, but 27 balloons allow only 9.
    return std::min(std::max(wanted, constants.BalloonFixedTypeMin), static_cast<int>(Layers.size()) / TripleSize);
}

}  // namespace HotFix
