/// The score league: each period the player meets 100 opponents in one of five tiers, and wins in a row score ever
/// more. The final rank decides the reward and whether the next period is played a tier higher; nobody is demoted.
#pragma once

#include "game/managers/events/ActivityBase.h"
#include "game/managers/events/league/ScoreLeaguePlayer.h"
#include "game/managers/opponents/AIMgr.h"

namespace HotFix {

ENUM(LeagueType, Bronze = 1, Silver, Golden, Epic, Legend);

class ScoreLeagueActivity : public ActivityBase {
public:
    // On the global bus.
    static constexpr auto EVENT_PLAYER_JOIN = "SCORE_LEAGUE_PLAYER_JOIN";  // the first points of a period
    static constexpr auto EVENT_LEAGUE_UP = "SCORE_LEAGUE_LEAGUE_UP";

    /// At every state change, without the frame's delay.
    Event<> OnLeagueStateChange;

    ScoreLeagueActivity() : ActivityBase(EActivityType::ScoreLeague) {}

    HotFix::LeagueType LeagueType() const { return _leagueType; }
    /// In rank order once RankPlayers has run.
    const std::vector<Ref<ScoreLeaguePlayer>>& Players() const { return _players; }
    /// Never empty.
    Ref<ScoreLeaguePlayer> GetPlayerSelf();
    /// Brings the opponents' scores up to date and ranks everyone. Does not save.
    void RankPlayers();
    bool CheckLeagueUp(const Ref<ScoreLeaguePlayer>& player) const;
    /// Null for a rank without a reward.
    const TLeagueReward* GetRankReward(const Ref<ScoreLeaguePlayer>& player) const;

    /// The wins in a row, 0 to 4, and what the next win scores.
    int PlayerWinCount() const;
    int PlayerWinStepScore() const;

    bool HasUnClaimReward() override { return _hasUnclaimedReward; }
    bool HasFailFinish() override { return _needSeeLoseView; }
    /// The rank reward was granted: clears it and the streak, saves, and lets the league go on.
    void OnPlayerClaimReward();
    /// The lost result was shown: clears it, saves, and lets the league go on.
    void OnLoseViewSeen();
    /// Set at a reset, until the screen has shown the new tier.
    bool JustReset() const { return _justReset; }
    void SetJustReset(bool justReset) { _justReset = justReset; }

    void SaveData() const;

private:
    void SetUp() override;
    void Destroy() override { UnRegisterEvent(); }
    void OnOpen() override;
    void OnClose() override;
    void OnReset() override { _justReset = true; }
    void OnStateChange() override { OnLeagueStateChange(); }
    void OnGameVictory(const GameStatisticsData&) override;
    void OnGameFail();
    void OnModifyPlayerName();

    void RegisterEvent();
    void UnRegisterEvent();
    void LoadData();
    Ref<ScoreLeaguePlayer> AddPlayer(const ScoreLeaguePlayer& entry);
    AIMgr::GroupType OpponentGroup() const;
    void UpdateOpponents();

    HotFix::LeagueType _leagueType = LeagueType::Bronze;
    std::vector<Ref<ScoreLeaguePlayer>> _players;
    bool _hasUnclaimedReward = false;
    bool _needSeeLoseView = false;
    float _openHours = 0;  // never falls, so a clock set back takes no points from the opponents
    bool _justReset = false;
};

}  // namespace HotFix
