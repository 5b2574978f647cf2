/// The firework rush: from the moment the player starts it, whoever of five wins the most levels before the time is up
/// takes the only prize. A tie goes to the opponent.
#pragma once

#include "game/managers/events/ActivityBase.h"

namespace HotFix {

struct FireworkPlayerInfo {
    float Score = 0;
    std::string Name;
    bool IsUser = false;
};

class FireworkActivity : public ActivityBase {
public:
    // On the global bus.
    static constexpr auto EventPlayerJoin = "fireworkPlayerAddScore";  // the first point of a rush
    static constexpr auto EventFireworkFinish = "fireworkFinish";      // one frame after the close

    FireworkActivity() : ActivityBase(EActivityType::FireworkRush) {}

    /// Best first; empty when no opponents can be made.
    std::vector<FireworkPlayerInfo> GetSortList();
    bool ShowRank() override { return true; }
    int GetRank() override;
    /// Counts only while joined.
    void AddScore(int score);
    /// The points gained since the last call.
    int CurrAddScore() { return std::exchange(_currAddScore, 0); }

    bool HasUnClaimReward() override;
    bool HasFailFinish() override;
    /// The prize was granted or the lost result shown.
    void ConfirmResult();
    void CloseDialog();

private:
    void SetUp() override { ListenForWins(); }
    void OnJoin() override;
    void OnClose() override;
    void OnReset() override;
    void OnStateChange() override;
    void OnGameVictory(const GameStatisticsData&) override;

    static void CreateOpponents();

    int _currAddScore = 0;
};

}  // namespace HotFix
