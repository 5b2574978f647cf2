/*
 * Keeps a weekly and a total score board in which the player is sorted among AI opponents. Create
 * prepares the opponents, over several frames if need be, and then sends CHARTS_STATE_DONE.
 * OnClose adds the opponents' week to their totals and moves the player's weekly score to
 * CloseSelfScore, while HasUnclaimedReward and _allowReset hold back the next week. ClaimReward
 * releases the first and CloseDialog the second, each followed by CheckUpdateState.
 */
#include "game/managers/events/charts/ChartsActivity.h"

#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/opponents/AIMgr.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {

constexpr auto kGroup = AIMgr::GroupType::Charts;
constexpr int64_t kPlayerToken = -1;

float RandomIn(const FloatList& range) {
    return Random::Range(range.at(0), range.at(1));
}

int OwnScore(ChartType type) {
    if (type == ChartType::Total) return DB::User().Intelligence;
    const auto& saved = DB::Charts();
    // A closed score of 120 stays on show while its reward waits, even if the new week already
    // stands at 15. Once claimed, 15 is shown; a new week still at 0 would leave 120.
    const bool showsClosedWeek = saved.HasUnclaimedReward || saved.WeeklySelfScore == 0;
    return showsClosedWeek ? saved.CloseSelfScore() : saved.WeeklySelfScore();
}

}  // namespace

void ChartsActivity::SetUp() {
    // _allowReset is not saved, so the hold that OnClose placed is restored from the saved flag.
    _allowReset = !(IsClose() && DB::Charts().HasUnclaimedReward);
    Create(Occasion::Start);
    ListenForWins();
    CheckUpdateState();
}

Task<> ChartsActivity::Create(Occasion occasion) {
    // A call that arrives while another is still suspended returns at once, without the event.
    if (std::exchange(_isCreate, true)) co_return;
    AIMgr& ai = GlobalMgr::AIMgr();
    const int size = Tuning().RankPlayerNum;
    const int hours = Config().Days * 24;
    const auto& totals = DB::Charts().TotalBotScoreDic;

    if (!AIMgr::ExistAIGroup(kGroup) || std::ssize(totals()) != size) {
        if (std::ssize(ai.GetAIInfo(kGroup, 0)) < size) co_await ai.CreateAIGroupAsync(kGroup, hours, size);
        if (std::ssize(totals()) < size) co_await SeedTotalScores();
    } else if (occasion == Occasion::NewWeek) {
        ai.ResetAIGroup(kGroup, hours);
        DB::AI().SaveAiData();
    }

    if (occasion == Occasion::NewWeek) DB::Charts().HasUnclaimedReward = false;
    _isCreate = false;
    Global::DispatchEvent(CHARTS_STATE_DONE);
}

Task<> ChartsActivity::SeedTotalScores() {
    auto& totals = DB::Charts().TotalBotScoreDic;
    totals.Clear();
    int place = 0;
    for (const auto& opponent : GlobalMgr::AIMgr().GetAIInfo(kGroup, 0)) {
        co_await NextFrame();
        // Places count from 1, and the table needs a row for each opponent. A row score of 1000
        // and a factor of 0.9 seed 900.
        const auto seed = static_cast<float>(HotFix::Config().cfgTRankScore.At(++place).Score);
        totals.Set(opponent.Id, static_cast<int>(seed * RandomIn(Tuning().GolbalBotScoreRange)));
    }
}

void ChartsActivity::OnGameVictory(const GameStatisticsData& win) {
    DB::User().Intelligence += win.Intelligence;
    DB::Charts().WeeklySelfScore += win.Intelligence;
    if (DB::Charts().HasUnclaimedReward) return;  // The closed week's standings decide that reward.

    const IntList& points = Tuning().RankBotAddSocre;
    GlobalMgr::AIMgr().RandomAddScore(kGroup, RandomIn(Tuning().RankAddSocreBotGroup), points.at(0), points.at(1));
}

void ChartsActivity::OnClose() {
    auto& saved = DB::Charts();
    for (const auto& opponent : GlobalMgr::AIMgr().GetAIInfo(kGroup, HoursSince(OpenTimeTicks()))) {
        if (int* total = saved.TotalBotScoreDic.Edit().Find(opponent.Id))
            *total += static_cast<int>(opponent.CurScore());
    }
    saved.TotalBotScoreDic.Save();

    saved.HasUnclaimedReward = true;
    _allowReset = false;
    // Copied before the reset to 0; wins from here on count toward the next week.
    saved.CloseSelfScore = saved.WeeklySelfScore;
    saved.WeeklySelfScore = 0;
}

void ChartsActivity::OnReset() {
    DB::Charts().CloseSelfScore = 0;
    // A week without a reward resets unclaimed; left set, the flag would keep the next week from opening.
    DB::Charts().HasUnclaimedReward = false;
}

void ChartsActivity::OnStateChange() {
    Global::DispatchEvent(CHARTS_STATE_CHANGED);
}

bool ChartsActivity::CheckOpenable() {
    return !DB::Charts().HasUnclaimedReward && _allowReset && ActivityBase::CheckOpenable();
}

bool ChartsActivity::CheckResetable() {
    if (!_allowReset) return false;
    // A place without a reward doesn't hold up the reset, even with the flag set.
    const bool rewardWaits = DB::Charts().HasUnclaimedReward && GetRankReward(GetSelfRank(ChartType::Weekly));
    return !rewardWaits && ActivityBase::CheckResetable();
}

std::vector<ChartItemInfo> ChartsActivity::GetSortListByType(ChartType type) const {
    // Capped at the end time, so that the opponents of a finished week stop advancing.
    const float hours = HoursBetween(OpenTimeTicks(), std::min(Clock::Now().Ticks, EndTimeTicks()));
    std::vector<ChartItemInfo> board;
    for (const auto& opponent : GlobalMgr::AIMgr().GetAIInfo(kGroup, hours)) {
        const int earlier = type == ChartType::Total ? DB::Charts().TotalBotScoreDic.ValueOr(opponent.Id) : 0;
        board.push_back({opponent.Id, opponent.Name, earlier + static_cast<int>(opponent.CurScore()), false});
    }
    board.push_back({kPlayerToken, DB::User().Name, OwnScore(type), true});
    // The player was added last and the sort is stable, so equal opponents stay ahead: 50, 40 and
    // an own 40 make rank 3.
    std::ranges::stable_sort(board, std::greater(), &ChartItemInfo::Score);
    return board;
}

int ChartsActivity::GetSelfRank(ChartType type) const {
    const auto board = GetSortListByType(type);
    return static_cast<int>(std::ranges::find_if(board, &ChartItemInfo::IsUser) - board.begin()) + 1;
}

const TRankReward* ChartsActivity::GetRankReward(int rank) const {
    for (const TRankReward& row : HotFix::Config().cfgTRankReward) {
        // The first match wins, so rows must ascend by Rank, the worst place each covers. With 1,
        // 3 and 10, rank 2 gets the row for 3 and rank 11 gets null.
        if (row.Rank >= rank) return &row;
    }
    return nullptr;
}

const TRankReward* ChartsActivity::ClaimReward() {
    auto& waits = DB::Charts().HasUnclaimedReward;
    // Looked up before the flag is cleared, since OwnScore reads it to pick the closed week's
    // score.
    const TRankReward* earned = waits ? GetRankReward(GetSelfRank(ChartType::Weekly)) : nullptr;
    waits = false;
    CheckUpdateState();
    OnClaimReward();
    return earned;
}

void ChartsActivity::CloseDialog() {
    if (!IsPastEndTime()) return;
    _allowReset = true;
    CheckUpdateState();
}

}  // namespace HotFix
