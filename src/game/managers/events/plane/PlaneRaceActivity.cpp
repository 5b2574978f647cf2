/*
 * Runs a two-day race to 50 points between the player and four AI opponents. The player's score,
 * times and flags live in the saved PlaneRace record, which OnOpen fills afresh before it creates
 * the opponents' group. Each win while joined adds a point. Ranking goes through GetAIList, which
 * moves the saved time of the last look, so even asking for the rank changes the save.
 */
#include "game/managers/events/plane/PlaneRaceActivity.h"

#include "framework/events/Global.h"
#include "game/managers/GlobalMgr.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {

constexpr int kFinishLine = 50;
constexpr int kLastRewardedRank = 3;
constexpr int kOpponentCount = 4;
constexpr int kRaceDays = 2;
constexpr int kPeriodDays = 4;

/// The opponents keep a schedule of their own: the last two days of every four since the year 2000.
DateTime RaceStart(DateTime now) {
    const DateTime epoch = DateTime::Of(2000, 1, 1);
    // Integer division falls back to the start of the four days: on day 9 and on day 11 since the
    // epoch this gives 8, so the race starts on day 10, which on day 9 is still ahead.
    const int periodStart = (now - epoch).Days() / kPeriodDays * kPeriodDays;
    return epoch.AddDays(periodStart + kPeriodDays - kRaceDays);
}

}  // namespace

void PlaneRaceActivity::SetUp() {
    CheckRank();
    ListenForWins();
}

void PlaneRaceActivity::OnOpen() {
    _currAddScore = 0;
    _canCloseActivity = false;

    auto& saved = DB::PlaneRace();
    const DateTime start = RaceStart(Clock::Now());
    saved.SelfTotalScore = 0;
    saved.OpenTime = start.Ticks;
    saved.EndTime = start.AddDays(kRaceDays).Ticks;
    saved.IsClaim = false;
    saved.IsShowLose = false;

    GlobalMgr::AIMgr().CreateAIGroup(AIMgr::GroupType::Aircraft, kRaceDays * 24, kOpponentCount);
    CheckRank();
}

void PlaneRaceActivity::OnClose() {
    CheckRank();
    Global::DispatchEvent(PlaneRaceEvent::RefreshPlaneRaceClose);
}

void PlaneRaceActivity::OnStateChange() {
    Global::DispatchEvent(PlaneRaceEvent::RefreshPlaneRaceState);
}

void PlaneRaceActivity::OnGameVictory(const GameStatisticsData&) {
    if (!IsJoin()) return;
    // A score of zero marks the first point, so this has to run before SetScore.
    if (DB::PlaneRace().SelfTotalScore == 0) Global::DispatchEvent(EventPlayerJoin);
    ++_currAddScore;
    // The cap lets the test for exactly 50 in SetScore succeed.
    SetScore(std::min(DB::PlaneRace().SelfTotalScore + 1, kFinishLine));
    GlobalMgr::AIMgr().RandomAddScore(AIMgr::GroupType::Aircraft, 0.25f, 1, 1);
}

void PlaneRaceActivity::GmAddScore() {
    constexpr int kPoints = 10;
    if (!IsJoin()) return;
    _currAddScore += kPoints;
    SetScore(DB::PlaneRace().SelfTotalScore + kPoints);
}

void PlaneRaceActivity::SetScore(int score) {
    DB::PlaneRace().SelfTotalScore = score;
    if (score == kFinishLine && CanClaim()) Global::DispatchEvent(PlaneRaceEvent::RefreshPlaneRaceClose);
}

std::vector<PlaneRaceAIInfo> PlaneRaceActivity::GetAIList() {
    auto& saved = DB::PlaneRace();
    const float hours = HoursSince(saved.OpenTime);
    // The tracker needs the hours of the previous look, so LastShowTime is overwritten only
    // afterwards.
    auto racers = _opponents.Look(hours, saved.LastShowTime);
    saved.LastShowTime = hours;
    return racers;
}

int PlaneRaceActivity::GetRank() {
    const auto score = static_cast<float>(DB::PlaneRace().SelfTotalScore);
    // Ties count against the player: 12 points against 15, 12, 9 and 3 give rank 3.
    const auto isAhead = [&](const RaceAIInfo& racer) { return racer.CurrScore >= score; };
    return 1 + static_cast<int>(std::ranges::count_if(GetAIList(), isAhead));
}

int64_t PlaneRaceActivity::GetEndTime() {
    if (Clock::Now().Ticks <= DB::PlaneRace().EndTime) return DB::PlaneRace().EndTime;
    CheckRank();
    return -1;
}

bool PlaneRaceActivity::HasUnClaimReward() {
    return !DB::PlaneRace().IsClaim;
}

bool PlaneRaceActivity::HasFailFinish() {
    return !DB::PlaneRace().IsShowLose;
}

bool PlaneRaceActivity::CanClaim() {
    if (Clock::Now().Ticks >= EndTimeTicks()) return GetRank() <= kLastRewardedRank;
    return DB::PlaneRace().SelfTotalScore >= kFinishLine && HasUnClaimReward();
}

void PlaneRaceActivity::ClaimReward() {
    _canCloseActivity = true;
    // With both flags set, neither a reward nor a lost result is pending when CheckUpdateState
    // runs.
    DB::PlaneRace().IsClaim = true;
    DB::PlaneRace().IsShowLose = true;
    CheckUpdateState();
}

}  // namespace HotFix
