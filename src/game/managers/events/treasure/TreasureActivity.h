/// The treasure dig: won levels give pickaxes, which dig gems out of five boards in turn. The screen spends the
/// pickaxes and grants the boards' rewards. Once closed, the event waits for ForceFinishActivity.
#pragma once

#include "game/managers/events/ActivityBase.h"
#include "game/managers/events/treasure/TreasureLevelData.h"

namespace HotFix {

class TreasureActivity : public ActivityBase {
public:
    /// On the global bus.
    static constexpr auto TreasureActivityOnJoin = "treasureActivityOnJoin";

    TreasureActivity() : ActivityBase(EActivityType::Treasure) {}

    /// The board being dug; the first is drawn when there is none.
    Ref<TreasureLevelData> CurLevelData();
    /// Digs a cell for which the caller has taken a pickaxe.
    void OpenCell(int index);
    /// Moves on from a complete board to the next. True when it was the last.
    bool FinishLevel();
    bool HasAllLevelPassed() const { return _hasAllLevelPassed; }
    /// Drops the board, the claims and the pickaxes, which lets a closed event reset.
    void ForceFinishActivity();

    bool HasUnClaimReward() override { return _curLevelData && _curLevelData->HasUnClaimReward(); }
    bool HasFailFinish() override;
    bool ShowClaim() override { return !IsJoin() && HasUnClaimReward(); }
    bool ShowRedPoint() override;

private:
    void SetUp() override;
    void OnJoin() override;
    void OnReset() override;
    void OnGameVictory(const GameStatisticsData&) override;

    void GenTreasureLevelData(int level);

    Ref<TreasureLevelData> _curLevelData;
    bool _hasAllLevelPassed = true;
};

}  // namespace HotFix
