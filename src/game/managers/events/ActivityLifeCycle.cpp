// How an event moves from state to state.
#include "core/Logger.h"
#include "framework/events/Global.h"
#include "game/managers/events/ActivityBase.h"
#include "game/managers/events/ActivityCalendar.h"
#include "game/player/DB.h"

namespace HotFix {

// Takes steps a frame apart until one reports no change. An event that needs no start by hand thus
// goes from reset through Open to Join in one call, and the run ends when CheckClose declines.
Task<> ActivityBase::CheckUpdateState() {
    // Several runs may be under way at once. That is harmless: each step looks at the state afresh.
    for (bool changed = true; changed;) {
        // Tested anew before each step, since other code runs during the await. A locked event is
        // reset wherever it stands.
        if (!IsUnlock()) {
            Reset();
            co_return;
        }
        changed = TakeStep();
        co_await NextFrame();
        Logger::Log(Format("[Activity] {0} 活动状态更新 {1}", Name(), NameOf(ActivityState())));
    }
}

// Only raises the flag; the join itself comes from CheckJoin during the update. CheckOpen sets the
// flag anew, so a call made before the event is open does not carry over into the opening.
void ActivityBase::ManualJoining() {
    if (IsJoin()) return;
    _joinable = true;
    CheckUpdateState();
}

// Makes one transition at most and tells whether the loop should go on. The last branch serves
// Close, the one state left by then.
bool ActivityBase::TakeStep() {
    if (IsReset()) return CheckOpen();
    if (IsOpen()) return CheckJoin();
    return IsJoin() ? CheckClose() : CheckReset();
}

bool ActivityBase::CheckOpenable() {
    if (!IsReset()) return false;
    if (!ParseBaseDay(Config().BaseDay)) {
        Logger::LogError("无法解析日期字符串");
        return false;
    }
    // Each cycle opens the event once at most.
    const auto window = FindActivityWindow(Config(), Clock::Now());
    // CheckOpen saved the Open of the window it used, so the same window compares equal and is
    // refused. An event that is reset on its second day waits for the next cycle.
    return window && window->Open.Ticks > OpenTimeTicks();
}

bool ActivityBase::CheckJoinable() {
    return IsOpen() && _joinable;
}

bool ActivityBase::CheckCloseable() {
    // An event started by hand has its own deadline, saved by Join, and closes at that or at the
    // end of the window, whichever comes first. The others know only the window.
    const bool isRunOver = IsStartedByHand() && JoinEndTimeTicks() < Clock::Now().Ticks;
    return IsJoin() && (isRunOver || IsPastEndTime());
}

// A closed event stays closed while a reward or a failed finish is pending. It cannot open for a
// new cycle meanwhile, because CheckOpenable demands the reset state.
bool ActivityBase::CheckResetable() {
    return IsClose() && !HasUnClaimReward() && !HasFailFinish();
}

bool ActivityBase::CheckOpen() {
    // Looked up first: should midnight pass during the test, this is still the window that the test let through.
    const auto window = FindActivityWindow(Config(), Clock::Now());
    if (!CheckOpenable() || !window) return false;

    // Written before Open(), so that code run by the opening already finds the times of this
    // window.
    DB::ActivityData().OpenTimeTicks.Set(Key(), window->Open.Ticks);
    DB::ActivityData().EndTimeTicks.Set(Key(), window->End.Ticks);
    Open();
    _joinable = !IsStartedByHand();
    return true;
}

bool ActivityBase::CheckJoin() {
    if (CheckJoinable()) {
        Join();
        return true;
    }
    // Nobody started the event in time, so it goes back to reset without passing Join or Close.
    // The false returned below ends the current run; the fresh one looks for a next window.
    if (IsStartedByHand() && IsPastEndTime()) {
        Reset();
        CheckUpdateState();
    }
    return false;
}

bool ActivityBase::CheckClose() {
    if (!CheckCloseable()) return false;
    Close();
    return true;
}

bool ActivityBase::CheckReset() {
    if (!CheckResetable()) return false;
    Reset();
    return true;
}

// ChangeState runs OnJoin before the join times are written, so that hook must not rely on them.
// JoinCountDown comes last because it needs both the Join state and the saved JoinTimeTicks.
void ActivityBase::Join() {
    ChangeState(ActivityState::Join);
    const DateTime now = Clock::Now();
    const int64_t end = IsStartedByHand() ? now.AddMinutes(Config().Duration).Ticks : EndTimeTicks();
    DB::ActivityData().JoinTimeTicks.Set(Key(), now.Ticks);
    DB::ActivityData().JoinEndTimeTicks.Set(Key(), end);
    JoinCountDown();
}

void ActivityBase::Close() {
    _joinTimer.Cancel();
    ChangePushState(ActivityPushState::None);
    // The end of the window can close the event before its own deadline, so the real end replaces
    // the planned one.
    if (IsStartedByHand()) DB::ActivityData().JoinEndTimeTicks.Set(Key(), Clock::Now().Ticks);
    ChangeState(ActivityState::Close);
}

// Does nothing when already reset, so the repeated calls for a locked event do not run OnReset
// again.
void ActivityBase::Reset() {
    if (IsReset()) return;
    _joinTimer.Cancel();
    ChangeState(ActivityState::None);
}

// Repeating the current state is ignored, so hooks and broadcasts run once per change. The new
// state is saved before the hooks, which therefore already see it.
void ActivityBase::ChangeState(HotFix::ActivityState state) {
    if (state == ActivityState()) return;
    Logger::Log(Format("[Activity] {0} 活动状态改变：{1}", Name(), NameOf(state)));
    DB::ActivityData().State.Set(Key(), ToInt(state));

    switch (state) {
        case ActivityState::None: OnReset(); break;
        case ActivityState::Open:
            ChangePushState(ActivityPushState::Open);
            OnOpen();
            break;
        case ActivityState::Join: OnJoin(); break;
        case ActivityState::Close: OnClose(); break;
    }
    OnStateChange();
    BroadcastStateChange();
}

// Waits a frame so that the caller can finish, as Join does by saving its deadline. The state is
// read after the wait: should it change again meanwhile, the later state is announced.
Task<> ActivityBase::BroadcastStateChange() {
    co_await NextFrame();
    const char* announcement = IsReset()   ? EventActivity::ON_RESET
                               : IsClose() ? EventActivity::ON_CLOSE
                               : IsJoin()  ? EventActivity::ON_JOIN
                                           : EventActivity::ON_OPEN;
    OnStateChanged();
    Global::DispatchEvent(EventActivity::STATE_CHANGE, this);
    Global::DispatchEvent(announcement, this);
}

void ActivityBase::ChangePushState(ActivityPushState state) {
    // Having been unlocked is the bigger news; it stands until it is cleared.
    if (state != ActivityPushState::None && PushState() == ActivityPushState::Unlock) return;
    DB::ActivityData().PushState.Set(Key(), ToInt(state));
}

// Called by Join, and by ActivityMgr::SetUp to pick up a run from an earlier session. The deadline
// is worked out from the saved JoinTimeTicks, so a restart does not lengthen it.
Task<> ActivityBase::JoinCountDown() {
    if (!IsStartedByHand() || !IsJoin()) co_return;
    _joinTimer.Renew();
    const CancelToken running = _joinTimer.Token();  // Whoever cancels it is moving the event on already.

    // The deadline is on the wall clock, which runs on while game time stands still in the background.
    const DateTime end = DateTime{JoinTimeTicks()}.AddMinutes(Config().Duration);
    while (Clock::Now() <= end) co_await Delay(std::min((end - Clock::Now()).TotalSeconds(), 1.0), running);
    // When the time has run out, the clock is strictly past the deadline, as the comparison in
    // CheckCloseable requires.
    CheckUpdateState();
}

void ActivityBase::VictoryListener() {
    if (!_config) return;
    if (!IsMeet()) Global::AddEventListener(GlobalEvent::GameVictory, {this, &ActivityBase::AnnounceMeeting});
    if (!IsUnlock()) Global::AddEventListener(GlobalEvent::GameVictory, {this, &ActivityBase::AnnounceUnlock});
}

// Tests for equality because the listener stays on: wins at higher levels must not announce the
// event again.
void ActivityBase::AnnounceMeeting() {
    if (DB::User().Level == Config().MeetLevel) Global::DispatchEvent(EventActivity::ON_MEET, this);
}

void ActivityBase::AnnounceUnlock() {
    if (DB::User().Level != Config().UnlockLevel) return;
    CheckUpdateState();
    Global::DispatchEvent(EventActivity::ON_UNLOCK, this);
    // ChangePushState lets this mark replace the Open mark of an opening, but not the other way
    // round, so the unlocking is what gets announced.
    ChangePushState(ActivityPushState::Unlock);
}

}  // namespace HotFix
