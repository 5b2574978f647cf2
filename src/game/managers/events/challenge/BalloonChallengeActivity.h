/// The balloon challenge: a race to five won levels against four opponents, started by hand. Only first place is
/// rewarded, and a tie goes to the player. One who dawdles past 40 minutes may find that the leader has finished.
#pragma once

#include "core/timer/ScopedTimer.h"
#include "game/managers/events/ActivityBase.h"
#include "game/managers/opponents/RaceTracker.h"

namespace HotFix {

using BalloonChallengeAIInfo = RaceAIInfo;

class BalloonChallengeActivity : public ActivityBase {
public:
    /// On the global bus at the first point of a race.
    static constexpr auto EventPlayerJoin = "balloonChallengePlayAddScore";
    static constexpr int kTargetScore = 5;

    BalloonChallengeActivity() : ActivityBase(EActivityType::BalloonChallenge) {}

    /// The opponents now and at the previous call; GetRank and the race check count as calls.
    std::vector<BalloonChallengeAIInfo> GetAIList();
    bool ShowRank() override { return CanClaim() || IsJoin(); }
    int GetRank() override;

    /// Counts only while joined, and may close the race.
    void AddScore(int score);
    /// The home icon leaves the new points for the race screen, which clears them with ResetAddScore.
    void ResetAddTempScore() override {}
    void ResetAddScore() { _addTempScore = 0; }
    /// Closes the race if it has a winner. Runs every minute by itself.
    void CheckFinishByScore();

    bool HasUnClaimReward() override;
    bool HasFailFinish() override;
    bool CanClaim() { return GetRank() == 1 && HasUnClaimReward() && IsClose(); }
    /// The prize was granted or the lost result shown.
    void ClaimReward();
    void CloseFailFinishView();

private:
    void SetUp() override;
    void OnJoin() override;
    void OnClose() override;
    void OnReset() override;
    void OnStateChange() override;
    bool CheckCloseable() override { return _finishedWithScore || ActivityBase::CheckCloseable(); }
    void OnGameVictory(const GameStatisticsData&) override;

    void StartRaceCheck();
    bool HasOpponentFinished();
    void RandomBotWin();

    ScopedTimer _raceCheck;
    bool _finishedWithScore = false;
    RaceTracker _opponents{AIMgr::GroupType::BalloonChallenge};
};

}  // namespace HotFix
