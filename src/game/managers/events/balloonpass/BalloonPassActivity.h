/// A balloon pass: every balloon of its kind popped in a won level fills a ladder of rewards, twice as fast during
/// double-collect time. Three passes take turns; rewards left unclaimed go with the period.
#pragma once

#include "game/managers/events/ActivityBase.h"
#include "game/managers/events/ClaimedIds.h"

namespace HotFix {

class BalloonPassActivity : public ActivityBase {
public:
    Event<> OnClaimNormalReward;

    /// The balloon kind that this pass collects.
    int BalloonID() const { return _balloonId; }
    // This pass's columns of a row.
    int LimitOf(const TCollectBalloonReward& row) const { return row.*_columns.limit; }
    const IntGrid& RewardOf(const TCollectBalloonReward& row) const { return row.*_columns.reward; }

    /// From 0.
    int CurLevel() const { return _columns.level; }
    int CurLevelExp() const { return _columns.exp; }
    int CurLevelExpLimit() const;
    /// The last level is full.
    bool IsReachMaxLevel() const;
    void AddExp(int exp);

    DateTime DoubleCollectEndTime() const { return {_columns.doubleEndTime}; }
    bool IsDoubleCollect() const { return DoubleCollectEndTime() > Clock::Now(); }
    void AddDoubleTime(int minutes);

    bool HasUnlockNormalReward() const;
    bool IsClaimedNormalReward(int id) const { return _claimed.Contains(id); }
    /// Grants a level's reward once. The caller sees to it that the level is passed.
    void ClaimNormalReward(int id);

    // How far the collection bar has shown the progress.
    int LastShowLevel() const { return _columns.lastShowLevel; }
    void ShowLevelUp() { ++_columns.lastShowLevel; }
    int ShowLevel() const;
    const TCollectBalloonReward& ShowLevelRewardConfig() const;
    int ShowLevelExpLimit() const { return LimitOf(ShowLevelRewardConfig()); }
    int ShowLevelExp() const { return _columns.showExp; }
    void SaveShowLevelExp(int exp) { _columns.showExp = exp; }
    /// The balloons collected since the bar last flew them in.
    int TempExp() const { return _tempExp; }
    void ResetTempExp() { _tempExp = 0; }

protected:
    explicit BalloonPassActivity(EActivityType type);

private:
    /// All that tells the three passes apart: their columns of the ladder and of the saved table.
    struct Columns {
        template <class T>
        using Saved = Stored<T>&;

        int kindIndex;
        int TCollectBalloonReward::* limit;
        IntGrid TCollectBalloonReward::* reward;
        Saved<int> level;
        Saved<int> exp;
        Saved<std::string> claimed;
        Saved<int> lastShowLevel;
        Saved<int> showExp;
        Saved<int64_t> doubleEndTime;
    };
    static Columns ColumnsOf(EActivityType type);

    void SetUp() override;
    void OnOpen() override { ListenForWins(); }
    void OnClose() override { StopListeningForWins(); }
    void OnReset() override;
    void OnGameVictory(const GameStatisticsData& win) override;

    Columns _columns;
    ClaimedIds _claimed;
    int _balloonId = 0;
    int _tempExp = 0;
};

template <EActivityType Kind>
class BalloonPass : public BalloonPassActivity {
public:
    BalloonPass() : BalloonPassActivity(Kind) {}
};
using BalloonPass1 = BalloonPass<EActivityType::BalloonPass1>;
using BalloonPass2 = BalloonPass<EActivityType::BalloonPass2>;
using BalloonPass3 = BalloonPass<EActivityType::BalloonPass3>;

}  // namespace HotFix
