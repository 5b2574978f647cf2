/*
 * Runs a timed contest in which the player's wins are ranked against an AI group. OnJoin creates
 * the opponents, wins go through AddScore, and OnClose turns the rank into one of two saved flags,
 * reward or loss. The flags stay until ConfirmResult or a reset clears them. GetRank is read off
 * GetSortList, which creates the opponents itself if the group is empty.
 */
#include "game/managers/events/firework/FireworkActivity.h"

#include "framework/events/Global.h"
#include "game/config/ConstantRows.h"
#include "game/contracts/ScreenEvents.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/opponents/AIMgr.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {

constexpr auto kGroup = AIMgr::GroupType::Firework;
constexpr int kOpponentCount = 4;

/// A rush can close during the start, before the tasks that count it exist.
Task<> AnnounceFinishNextFrame() {
    co_await NextFrame();
    Global::DispatchEvent(FireworkActivity::EventFireworkFinish);
}

void SetResult(bool hasReward, bool hasLost) {
    DB::Firework().HasUnclaimedReward = hasReward;
    DB::Firework().NeedSeeLoseView = hasLost;
}

}  // namespace

void FireworkActivity::CreateOpponents() {
    GlobalMgr::AIMgr().CreateAIGroup(kGroup, Tuning().FireworksRushCompleteTime / 60, kOpponentCount);
}

void FireworkActivity::OnJoin() {
    CreateOpponents();
    ScreenEvents::Firework.Dispatch();
}

void FireworkActivity::OnClose() {
    const bool isFirst = GetRank() == 1;
    SetResult(isFirst, !isFirst);
    // Not awaited, so OnClose returns before the event is sent.
    AnnounceFinishNextFrame();
}

void FireworkActivity::OnReset() {
    SetResult(false, false);
    DB::Firework().SelfTotalScore = 0;
}

void FireworkActivity::OnStateChange() {
    ScreenEvents::Firework.Dispatch();
}

void FireworkActivity::OnGameVictory(const GameStatisticsData&) {
    if (!IsJoin()) return;
    // Tested before AddScore, which would make the score nonzero.
    if (DB::Firework().SelfTotalScore == 0) Global::DispatchEvent(EventPlayerJoin);
    AddScore(1);
    GlobalMgr::AIMgr().RandomAddScore(kGroup, 0.25f, 1, 1);
}

void FireworkActivity::AddScore(int score) {
    if (!IsJoin()) return;
    _addTempScore += score;
    // Kept apart from _addTempScore because CurrAddScore zeroes it on reading.
    _currAddScore += score;
    DB::Firework().SelfTotalScore += score;
}

std::vector<FireworkPlayerInfo> FireworkActivity::GetSortList() {
    const float hours = HoursSince(JoinTimeTicks());
    if (GlobalMgr::AIMgr().GetAIInfo(kGroup, hours).empty()) CreateOpponents();

    std::vector<FireworkPlayerInfo> ranking;
    for (const auto& opponent : GlobalMgr::AIMgr().GetAIInfo(kGroup, hours)) {
        ranking.push_back({opponent.CurScore(), opponent.Name, false});
    }
    // Without opponents the list stays empty rather than naming the player alone, who would then
    // rank first; GetRank answers 5 instead.
    if (ranking.empty()) return ranking;

    ranking.push_back({static_cast<float>(DB::Firework().SelfTotalScore), DB::User().Name, true});
    // Stable, with the player added last: against 4, 3, 3 and 1, an own score of 3 ranks fourth.
    std::ranges::stable_sort(ranking, std::greater(), &FireworkPlayerInfo::Score);
    return ranking;
}

int FireworkActivity::GetRank() {
    const auto ranking = GetSortList();
    if (ranking.empty()) return kOpponentCount + 1;
    return static_cast<int>(std::ranges::find_if(ranking, &FireworkPlayerInfo::IsUser) - ranking.begin()) + 1;
}

bool FireworkActivity::HasUnClaimReward() {
    return DB::Firework().HasUnclaimedReward;
}

bool FireworkActivity::HasFailFinish() {
    return DB::Firework().NeedSeeLoseView;
}

void FireworkActivity::ConfirmResult() {
    SetResult(false, false);
    CheckUpdateState();
}

void FireworkActivity::CloseDialog() {
    // Closing the screen before the end time leaves the state alone.
    if (IsPastEndTime()) CheckUpdateState();
}

}  // namespace HotFix
