/*
 * Turns each won level into three keys, fills the ladder's steps with them and grants the reward
 * of a step once. The position reached and the position last shown are both in the save, so they
 * can differ until the screen catches up. The win and loss listeners are added on joining and
 * removed on closing or resetting.
 */
#include "game/managers/events/riseup/RiseUpActivity.h"

#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/Grant.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {
constexpr int kKeysPerWin = 3;
}

RiseUpActivity::RiseUpActivity()
    : ActivityBase(EActivityType::RiseUp),
      _steps(HotFix::Config().cfgTRiseUp.SortedById()),
      _claimedIds(DB::RiseUp().ClaimedIds) {}

void RiseUpActivity::SetUp() {
    // An event that is already joined at set-up gets its listeners here.
    if (IsJoin()) OnJoin();
}

void RiseUpActivity::OnJoin() {
    ListenForWins();
    Global::AddEventListener(GlobalEvent::GameFail, {this, &RiseUpActivity::OnGameFail});
}

void RiseUpActivity::OnClose() {
    StopListeningForWins();
    Global::RemoveEventListener(GlobalEvent::GameFail, {this, &RiseUpActivity::OnGameFail});
}

void RiseUpActivity::OnReset() {
    OnClose();  // An event that is locked again resets without having closed.
    DB::RiseUp().CollectId = 0;
    DB::RiseUp().CollectCount = 0;
    SetShow(0, 0);
    _claimedIds.Clear();
}

void RiseUpActivity::OnGameVictory(const GameStatisticsData&) {
    CollectKeys(kKeysPerWin);
}

void RiseUpActivity::OnGameFail() {
    // Only the count is lost, so passed steps stay passed. At the top it must stay full, because
    // IsReachTop is worked out from it.
    if (!IsReachTop()) DB::RiseUp().CollectCount = 0;
}

const TRiseUp* RiseUpActivity::GetConfigById(int id) const {
    return HotFix::Config().cfgTRiseUp.Find(id);
}

int RiseUpActivity::GetConfigCapacity(int id) const {
    const TRiseUp* step = GetConfigById(id);
    const TRiseUp* below = GetConfigById(id - 1);
    // TargetKeys runs on from step to step: targets of 5 and 12 give the second step room for 7.
    // The lowest step counts from 0.
    return step ? step->TargetKeys - (below ? below->TargetKeys : 0) : 0;
}

int RiseUpActivity::CollectId() const {
    return DB::RiseUp().CollectId;
}

int RiseUpActivity::CollectCount() const {
    return DB::RiseUp().CollectCount;
}

int RiseUpActivity::ShowId() const {
    return DB::RiseUp().ShowId;
}

int RiseUpActivity::ShowCount() const {
    return DB::RiseUp().ShowCount;
}

void RiseUpActivity::SetShow(int id, int count) {
    DB::RiseUp().ShowId = id;
    DB::RiseUp().ShowCount = count;
}

bool RiseUpActivity::IsTop(int id, int count) const {
    return !_steps.empty() && id == _steps.back()->ID && count == GetConfigCapacity(id);
}

void RiseUpActivity::CollectKeys(int count) {
    auto& saved = DB::RiseUp();
    while (StepConfig() && !IsReachTop()) {
        const int room = GetConfigCapacity(CollectId()) - CollectCount();
        // With 4 of 5 keys on a step, 3 new ones put 1 here and carry 2 to the next step.
        const int placed = std::min(count, room);
        saved.CollectCount += placed;
        _addTempScore += placed;
        count -= placed;
        // The full last step returns before the id is raised, so the position rests on the top.
        if (placed < room || IsReachTop()) return;

        ++saved.CollectId;
        saved.CollectCount = 0;
    }
}

bool RiseUpActivity::HasUnClaimReward() {
    return std::ranges::any_of(_steps, [this](const TRiseUp* step) {
        // The last step is never below CollectId, so only reaching the top makes its reward due.
        return (step->ID < CollectId() || IsReachTop()) && !IsGetReward(step->ID);
    });
}

void RiseUpActivity::GetReward(int id) {
    const TRiseUp* step = GetConfigById(id);
    if (step && _claimedIds.Claim(id)) Grant(step->Rewards, ItemPlacement::riseup_reward);
}

}  // namespace HotFix
