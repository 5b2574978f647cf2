#include "game/managers/AdRewardMgr.h"

#include "game/contracts/ScreenEvents.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/PlayerTimeMgr.h"
#include "game/player/DB.h"

namespace HotFix {

void AdRewardMgr::SetUp() {
    Load();
    UpdateDisplayCount();
    GlobalMgr::PlayerTimeMgr().OnEnteredNextDay.Add({this, &AdRewardMgr::OnNextDay});
}

TimeSpan AdRewardMgr::TimeUntilNextReset() const {
    const DateTime now = Clock::Now();
    return now >= _nextReceiveDate ? TimeSpan::MinValue() : _nextReceiveDate - now;
}

void AdRewardMgr::FreeReward(int second) {
    const DateTime now = Clock::Now();
    _nextReceiveDate = std::min(now.AddSeconds(second), GetNextDay(now.AddDays(1)));
    DB::AdReward().NextReceiveDate = _nextReceiveDate.ToString();
}

void AdRewardMgr::ADReward() {
    ++_currentReceiveId;
    _adLastReceiveDate = Clock::Now();
    Sava();
}

void AdRewardMgr::Load() {
    const auto& saved = DB::AdReward();
    _nextReceiveDate = DateTime::Parse(saved.NextReceiveDate()).value_or(DateTime());
    _adLastReceiveDate = DateTime::Parse(saved.ADLastReceiveDate()).value_or(DateTime());
    _currentReceiveId = std::max(kFirstAdRewardId, saved.CurrentReceiveID());
}

void AdRewardMgr::Sava() const {
    auto& saved = DB::AdReward();
    saved.NextReceiveDate = _nextReceiveDate.ToString();
    saved.CurrentReceiveID = _currentReceiveId;
    saved.ADLastReceiveDate = _adLastReceiveDate.ToString();
}

void AdRewardMgr::UpdateDisplayCount() {
    // The free reward's date has no say: a cool-down cut short at midnight already lies on the new day.
    if (_adLastReceiveDate.Date() < Clock::Now().Date()) StartNewDay();
}

void AdRewardMgr::OnNextDay() {
    StartNewDay();
    ScreenEvents::VideoRewardRefresh.Dispatch();
}

void AdRewardMgr::StartNewDay() {
    _currentReceiveId = kFirstAdRewardId;
    _nextReceiveDate = _adLastReceiveDate = Clock::Now();
    Sava();
}

}  // namespace HotFix
