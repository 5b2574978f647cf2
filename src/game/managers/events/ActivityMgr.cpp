/*
 * Keeps the events in one list that the update, the lookups and the push list all walk. SetUp has
 * to fill it first, because CurrentBalloonPass and its callers use the passes found there without
 * testing for null.
 */
#include "game/managers/events/ActivityMgr.h"

#include "game/managers/GlobalMgr.h"
#include "game/managers/PlayerTimeMgr.h"
#include "game/managers/events/balloonpass/BalloonPassActivity.h"
#include "game/managers/events/battlepass/BattlePassActivity.h"
#include "game/managers/events/challenge/BalloonChallengeActivity.h"
#include "game/managers/events/charts/ChartsActivity.h"
#include "game/managers/events/chests/InfiniteRewardActivity.h"
#include "game/managers/events/firework/FireworkActivity.h"
#include "game/managers/events/league/ScoreLeagueActivity.h"
#include "game/managers/events/plane/PlaneRaceActivity.h"
#include "game/managers/events/riseup/RiseUpActivity.h"
#include "game/managers/events/treasure/TreasureActivity.h"

namespace HotFix {

void ActivityMgr::SetUp() {
    // Also the order in which they hear of a win.
    _activityList = {Make<ScoreLeagueActivity>(),    Make<PlaneRaceActivity>(),  Make<FireworkActivity>(),
                     Make<InfiniteRewardActivity>(), Make<BattlePassActivity>(), Make<BalloonChallengeActivity>(),
                     Make<BalloonPass1>(),           Make<BalloonPass2>(),       Make<BalloonPass3>(),
                     Make<ChartsActivity>(),         Make<TreasureActivity>(),   Make<RiseUpActivity>()};

    // Resumes runs that were saved as joined; for other events the call returns at once. A join
    // made by CheckUpdateState below starts its own countdown.
    for (const auto& activity : _activityList) activity->JoinCountDown();
    for (const auto& activity : _activityList) {
        // SetUp goes by the saved state, so it must come before CheckUpdateState. In the other
        // order a balloon pass that had just opened would call ListenForWins twice, from OnOpen
        // and from SetUp.
        activity->SetUp();
        activity->VictoryListener();
        activity->CheckUpdateState();
    }
    GlobalMgr::PlayerTimeMgr().OnEnteredNextDay.Add({this, &ActivityMgr::UpdateAllActivityState});
}

void ActivityMgr::Destroy() {
    GlobalMgr::PlayerTimeMgr().OnEnteredNextDay.Remove({this, &ActivityMgr::UpdateAllActivityState});
    for (const auto& activity : _activityList) activity->Destroy();
}

Ref<ActivityBase> ActivityMgr::GetActivity(EActivityType type) const {
    const auto found = std::ranges::find(_activityList, type, &ActivityBase::Type);
    return found == _activityList.end() ? nullptr : *found;
}

// The first two passes are taken only when joined or within their time. The third is the fallback
// and may be idle, so callers must still look at its state, as GetActivityBalloonCount does with
// IsJoin.
Ref<ActivityBase> ActivityMgr::CurrentBalloonPass() const {
    for (const auto type : {EActivityType::BalloonPass1, EActivityType::BalloonPass2}) {
        const auto pass = GetActivity(type);
        if (pass->IsJoin() || pass->CheckIsInActivityTime()) return pass;
    }
    return GetActivity(EActivityType::BalloonPass3);
}

int ActivityMgr::GetActivityBalloonCount() const {
    const auto pass = GetActivity<BalloonPassActivity>();
    return pass->IsJoin() ? pass->BalloonID() : 0;
}

// The updates are started, not awaited. They move on over the following frames, so an event may
// still be changing state when this returns.
void ActivityMgr::RefreshActivityState() {
    for (const auto& activity : _activityList) activity->CheckUpdateState();
}

std::vector<Ref<ActivityBase>> ActivityMgr::GetPushList() const {
    std::vector<Ref<ActivityBase>> pushList;
    for (const auto& activity : _activityList) {
        // Balloon passes and charts are left out of the announcements, whatever their push state.
        const bool hasStartCard = !activity.As<BalloonPassActivity>() && !activity.As<ChartsActivity>();
        const bool isRunning = activity->IsOpen() || activity->IsJoin();
        if (hasStartCard && isRunning && activity->PushState() != ActivityPushState::None) {
            // Inserting at the front reverses the creation order: if the score league and the
            // plane race both wait, the plane race comes first.
            pushList.insert(pushList.begin(), activity);
        }
    }
    return pushList;
}

bool ActivityMgr::HasUnlockActivity() const {
    return std::ranges::count(GetPushList(), ActivityPushState::Unlock, &ActivityBase::PushState) > 0;
}

}  // namespace HotFix
