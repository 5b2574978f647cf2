// What an event knows about itself. How it moves from state to state is in ActivityLifeCycle.cpp.
#include "game/managers/events/ActivityBase.h"

#include "core/Logger.h"
#include "framework/events/Global.h"
#include "framework/time/DateUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/events/ActivityCalendar.h"
#include "game/player/DB.h"

namespace HotFix {

// Key() reads _type, so _type must stay declared before _config, as members are initialised in
// that order. Without a row the object remains usable: Config() serves an empty row and the level
// tests fail.
ActivityBase::ActivityBase(EActivityType type) : _type(type), _config(HotFix::Config().cfgTActivity.Find(Key())) {
    if (!_config) {
        Logger::LogError(Format("活动配置不存在，活动类型：{0}", NameOf(type)));
        return;
    }
    _configRes = HotFix::Config().cfgTActivityRes.Find(Key());
    // An event that the player starts by hand begins as not joinable.
    _joinable = !IsStartedByHand();
    Logger::Log(Format("[Activity] {0} 当前状态： {1}", NameOf(type), NameOf(ActivityState())));
}

const TActivity& ActivityBase::Config() const {
    // One empty row shared by all events without their own, so callers need no null test.
    static const TActivity none;
    return _config ? *_config : none;
}

const TActivityConstant& ActivityBase::Tuning() {
    return HotFix::Config().cfgTActivityConstant;
}

ActivityState ActivityBase::ActivityState() const {
    return static_cast<HotFix::ActivityState>(DB::ActivityData().State.ValueOr(Key()));
}

ActivityPushState ActivityBase::PushState() const {
    return static_cast<ActivityPushState>(DB::ActivityData().PushState.ValueOr(Key()));
}

bool ActivityBase::IsMeet() const {
    return _config && DB::User().Level >= _config->MeetLevel;
}

bool ActivityBase::IsUnlock() const {
    return _config && DB::User().Level >= _config->UnlockLevel;
}

bool ActivityBase::IsStartedByHand() const {
    return Config().JoinType == 1;
}

int64_t ActivityBase::OpenTimeTicks() const {
    return DB::ActivityData().OpenTimeTicks.ValueOr(Key());
}

int64_t ActivityBase::EndTimeTicks() const {
    return DB::ActivityData().EndTimeTicks.ValueOr(Key());
}

int64_t ActivityBase::JoinTimeTicks() const {
    return DB::ActivityData().JoinTimeTicks.ValueOr(Key());
}

int64_t ActivityBase::JoinEndTimeTicks() const {
    return DB::ActivityData().JoinEndTimeTicks.ValueOr(Key());
}

int ActivityBase::CurrentDay() const {
    // Counts full 24-hour spans from the opening, not midnights. After an opening on Monday at
    // 18:00, Tuesday 17:00 is still day 1 and Tuesday 18:00 is day 2.
    return (Clock::Now() - DateTime{OpenTimeTicks()}).Days() + 1;
}

bool ActivityBase::CheckIsInActivityTime() const {
    return FindActivityWindow(Config(), Clock::Now()).has_value();
}

bool ActivityBase::IsPastEndTime() const {
    return EndTimeTicks() < Clock::Now().Ticks;
}

float ActivityBase::HoursBetween(int64_t fromTicks, int64_t toTicks) {
    // A clock that was set back would give a negative span, which becomes 0 here.
    return std::max(0.0f, static_cast<float>((DateTime{toTicks} - DateTime{fromTicks}).TotalHours()));
}

TimeSpan ActivityBase::GetRemainTime() const {
    // The order matters. A closed hand-started event has no time left even if its window goes on,
    // and a running one counts down to the end of its own run. What remains follows the calendar
    // window.
    if (IsStartedByHand() && IsClose()) return {};
    if (IsStartedByHand() && IsJoin()) return DateTime{JoinEndTimeTicks()} - Clock::Now();
    const auto window = FindActivityWindow(Config(), Clock::Now());
    if (!window) return {};
    // A locked event has never opened, so it has no saved end.
    return (IsUnlock() ? DateTime{EndTimeTicks()} : window->End) - Clock::Now();
}

// GetRemainTime can be negative once a saved end has passed but the state has not moved yet, so
// the text stops at zero.
std::string ActivityBase::GetRemainTimeFormat() const {
    return DateUtils::FormatToCommonFormat2(std::max(GetRemainTime(), TimeSpan()));
}

ActivityBase::ActivityViewType ActivityBase::GetShowType() {
    using enum ActivityViewType;
    // The calendar and the level come before the state: outside the window even an unclaimed
    // reward shows no icon. Among closed events a reward to claim goes before a lost result, and
    // one with neither is hidden.
    if (!CheckIsInActivityTime() || !IsMeet()) return Hide;
    if (!IsUnlock()) return PreUnlock;
    if (IsOpen()) return OpenCountDown;
    if (IsJoin()) return JoinCountDown;
    if (IsClose() && HasUnClaimReward()) return Claim;
    return IsClose() && HasFailFinish() ? Finish : Hide;
}

bool ActivityBase::ShowCoolDown() {
    const ActivityViewType type = GetShowType();
    return type == ActivityViewType::OpenCountDown || type == ActivityViewType::JoinCountDown;
}

void ActivityBase::ListenForWins() {
    // exchange sets the flag and returns its old value, so a second call leaves before it adds
    // another listener.
    if (std::exchange(_listensForWins, true)) return;
    Global::AddEventListener(GlobalEvent::GameVictory, {this, &ActivityBase::OnVictoryEvent});
}

void ActivityBase::StopListeningForWins() {
    // Removal names the same object and method as the registration, and does nothing when the
    // event is not listening. Destroy can therefore call this in any state.
    if (!std::exchange(_listensForWins, false)) return;
    Global::RemoveEventListener(GlobalEvent::GameVictory, {this, &ActivityBase::OnVictoryEvent});
}

void ActivityBase::OnVictoryEvent(const BaseEvent& event) {
    // A victory sent without statistics still counts; the event then receives default values.
    OnGameVictory(event.evtObj.TryAs<GameStatisticsData>().value_or(GameStatisticsData()));
}

}  // namespace HotFix
