/*
 * Runs a race to a target score: wins add points, opponents come from an AI group, and the close
 * leaves a saved reward flag or lost-result flag. Set-up, the timer and each counted win all go
 * through CheckFinishByScore, which does nothing unless the player has joined. It sets
 * _finishedWithScore to make the race closeable, and OnClose then turns the rank into a result.
 * OnReset clears all of this for the next race.
 */
#include "game/managers/events/challenge/BalloonChallengeActivity.h"

#include "framework/events/Global.h"
#include "game/config/ConstantRows.h"
#include "game/contracts/ScreenEvents.h"
#include "game/managers/GlobalMgr.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {

constexpr auto kGroup = AIMgr::GroupType::BalloonChallenge;
constexpr int kOpponentCount = 4;
constexpr int kRaceCheckMilliseconds = 60'000;

/// Late in a race, each check gives the leading opponent an even chance of finishing.
bool DoesLeaderSprint(TimeSpan raceTime) {
    return raceTime > TimeSpan::FromMinutes(40) && raceTime <= TimeSpan::FromMinutes(60) && Random::Range(0, 2) == 1;
}

void ClearResult() {
    DB::BalloonChallenge().HasUnclaimedReward = false;
    DB::BalloonChallenge().NeedSeeLoseView = false;
}

}  // namespace

void BalloonChallengeActivity::SetUp() {
    // Checked before the timer starts, so a race that is already decided ends here and gets no
    // timer.
    CheckFinishByScore();
    if (IsJoin()) StartRaceCheck();
    ListenForWins();
}

void BalloonChallengeActivity::StartRaceCheck() {
    _raceCheck.Start(0, kRaceCheckMilliseconds, [this] { CheckFinishByScore(); });
}

void BalloonChallengeActivity::OnJoin() {
    StartRaceCheck();
    GlobalMgr::AIMgr().CreateAIGroup(kGroup, Tuning().BalloonChallengeCompleteTime / 60, kOpponentCount);
    ScreenEvents::BalloonChallenge.Dispatch();
}

void BalloonChallengeActivity::OnClose() {
    _raceCheck.Stop();
    if (GetRank() == 1) {
        DB::BalloonChallenge().HasUnclaimedReward = true;
    } else {
        DB::BalloonChallenge().NeedSeeLoseView = true;
        if (!HasOpponentFinished()) RandomBotWin();  // The result needs a winner to show.
    }
    ScreenEvents::BalloonChallenge.Dispatch();
}

void BalloonChallengeActivity::OnReset() {
    // CheckCloseable returns true while this is set, so a leftover value would let the next race
    // close at once.
    _finishedWithScore = false;
    DB::BalloonChallenge().SelfTotalScore = 0;
    ClearResult();
}

void BalloonChallengeActivity::OnStateChange() {
    ScreenEvents::BalloonChallenge.Dispatch();
}

void BalloonChallengeActivity::OnGameVictory(const GameStatisticsData&) {
    if (!IsJoin()) return;
    if (DB::BalloonChallenge().SelfTotalScore == 0) Global::DispatchEvent(EventPlayerJoin);
    AddScore(1);
    if (!IsJoin()) return;  // That win ended the race, and the standings are final.

    // Cast before the division: 3 of 4 passes 0.75, where integer division would pass 0.
    const int pushed = Random::Range(1, kOpponentCount);
    GlobalMgr::AIMgr().RandomAddScore(kGroup, static_cast<float>(pushed) / kOpponentCount, 1, 1);
}

void BalloonChallengeActivity::AddScore(int score) {
    if (!IsJoin()) return;
    _addTempScore += score;
    DB::BalloonChallenge().SelfTotalScore += score;
    CheckFinishByScore();
}

void BalloonChallengeActivity::CheckFinishByScore() {
    if (!IsJoin()) return;
    // With nobody at five points the race goes on, unless a late sprint makes the leader win. At
    // 45 minutes about half of the checks end it.
    if (DB::BalloonChallenge().SelfTotalScore < kTargetScore && !HasOpponentFinished()) {
        if (!DoesLeaderSprint(Clock::Now() - DateTime{JoinTimeTicks()})) return;
        RandomBotWin();
    }
    // Set first, because CheckUpdateState relies on CheckCloseable, which reads it.
    _finishedWithScore = true;
    CheckUpdateState();
}

bool BalloonChallengeActivity::HasOpponentFinished() {
    return std::ranges::any_of(GetAIList(), [](const RaceAIInfo& racer) { return racer.CurrScore >= kTargetScore; });
}

void BalloonChallengeActivity::RandomBotWin() {
    const auto racers = GetAIList();
    const auto leader = std::ranges::max_element(racers, {}, &RaceAIInfo::CurrScore);
    if (leader == racers.end()) return;
    // Truncating the score rounds the gap up: at 3.6 it adds 5 - 3 = 2, so the leader does not end
    // below the target.
    GlobalMgr::AIMgr().AddScoreByIndex(kGroup, leader->Index, kTargetScore - static_cast<int>(leader->CurrScore));
}

std::vector<BalloonChallengeAIInfo> BalloonChallengeActivity::GetAIList() {
    // A closed race is looked at as of its end, so the opponents stop advancing with the clock.
    const int64_t until = IsClose() ? JoinEndTimeTicks() : Clock::Now().Ticks;
    return _opponents.Look(HoursBetween(JoinTimeTicks(), until), DB::BalloonChallenge().LastShowTime);
}

int BalloonChallengeActivity::GetRank() {
    constexpr int kLastPlace = kOpponentCount + 1;
    if (IsOpen()) return kLastPlace;
    const auto score = static_cast<float>(DB::BalloonChallenge().SelfTotalScore);
    const auto isBehind = [&](const RaceAIInfo& racer) { return racer.CurrScore <= score; };
    // An own score of 3 against 1, 2, 3 and 4 has three behind, giving 5 - 3 = 2. An empty list
    // gives fifth place, not first.
    return kLastPlace - static_cast<int>(std::ranges::count_if(GetAIList(), isBehind));
}

bool BalloonChallengeActivity::HasUnClaimReward() {
    return DB::BalloonChallenge().HasUnclaimedReward;
}

bool BalloonChallengeActivity::HasFailFinish() {
    return DB::BalloonChallenge().NeedSeeLoseView;
}

void BalloonChallengeActivity::ClaimReward() {
    ClearResult();
    ScreenEvents::BalloonChallenge.Dispatch();
    CheckUpdateState();
}

void BalloonChallengeActivity::CloseFailFinishView() {
    DB::BalloonChallenge().NeedSeeLoseView = false;
    CheckUpdateState();
}

}  // namespace HotFix
