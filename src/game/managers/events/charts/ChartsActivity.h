/// The charts: a weekly and an all-time board of the points that won levels are worth. Wins count in every state. A
/// closed week keeps its standings until the player has claimed its reward or seen the result.
#pragma once

#include "game/managers/events/ActivityBase.h"

namespace HotFix {

enum class ChartType { Weekly, Total };

struct ChartItemInfo {
    int64_t Token = 0;  // -1 for the player
    std::string Name;
    int Score = 0;
    bool IsUser = false;
};

class ChartsActivity : public ActivityBase {
public:
    // On the global bus.
    static constexpr auto CHARTS_STATE_CHANGED = "CHARTS_STATE_CHANGED";
    static constexpr auto CHARTS_STATE_DONE = "CHARTS_STATE_DONE";  // the opponents are ready

    Event<> OnClaimReward;

    ChartsActivity() : ActivityBase(EActivityType::Charts) {}

    /// Best first; the player is always among them.
    std::vector<ChartItemInfo> GetSortListByType(ChartType type) const;
    /// From 1.
    int GetSelfRank(ChartType type) const;
    /// Null for a rank without a reward.
    const TRankReward* GetRankReward(int rank) const;

    /// Ends the wait of the closed week and returns the reward that its place earned, or null, for the caller to
    /// grant. Afterwards the weekly rank may already be that of the new week.
    const TRankReward* ClaimReward();
    /// The charts page closed: a week that is over may now give way to the next.
    void CloseDialog();

private:
    void SetUp() override;
    void OnOpen() override { Create(Occasion::NewWeek); }
    void OnClose() override;
    void OnReset() override;
    void OnStateChange() override;
    bool CheckOpenable() override;
    bool CheckResetable() override;
    void OnGameVictory(const GameStatisticsData& win) override;

    enum class Occasion { Start, NewWeek };
    Task<> Create(Occasion occasion);
    static Task<> SeedTotalScores();

    bool _isCreate = false;
    bool _allowReset = true;
};

}  // namespace HotFix
