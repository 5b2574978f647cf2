/// The plane race: each won level moves the player one of 50 steps against four opponents. It has no screen, and it
/// opens again only after ClaimReward.
#pragma once

#include "game/managers/events/ActivityBase.h"
#include "game/managers/opponents/RaceTracker.h"

namespace HotFix {

using PlaneRaceAIInfo = RaceAIInfo;

/// On the global bus.
struct PlaneRaceEvent {
    static constexpr auto RefreshPlaneRaceClose = "refreshPlaneRaceClose";  // decided or closed
    static constexpr auto RefreshPlaneRaceState = "refreshPlaneRaceState";
};

class PlaneRaceActivity : public ActivityBase {
public:
    /// On the global bus at the first point of a race.
    static constexpr auto EventPlayerJoin = "planeRaceEventPlayerJoin";

    PlaneRaceActivity() : ActivityBase(EActivityType::PlaneRace) {}

    /// The opponents now and at the previous call, also across restarts.
    std::vector<PlaneRaceAIInfo> GetAIList();
    /// An opponent level with the player is ahead.
    int GetRank() override;
    void CheckRank() { GetRank(); }
    /// The end of the race in ticks, or -1 when it has passed.
    int64_t GetEndTime();
    int GetSelfAddScore() const { return _currAddScore; }
    void ResetAddScore() { _currAddScore = 0; }

    bool HasUnClaimReward() override;
    bool HasFailFinish() override;
    bool CanClaim();
    void ClaimReward();

    /// For the debug panel.
    void GmAddScore();

private:
    void SetUp() override;
    void OnOpen() override;
    void OnClose() override;
    void OnStateChange() override;
    bool CheckCloseable() override { return _canCloseActivity || ActivityBase::CheckCloseable(); }
    void OnGameVictory(const GameStatisticsData&) override;

    void SetScore(int score);

    int _currAddScore = 0;
    bool _canCloseActivity = false;
    RaceTracker _opponents{AIMgr::GroupType::Aircraft};
};

}  // namespace HotFix
