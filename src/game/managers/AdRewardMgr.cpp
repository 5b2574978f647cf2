#include "game/managers/AdRewardMgr.h"

#include "game/contracts/ScreenEvents.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/PlayerTimeMgr.h"
#include "game/player/DB.h"

namespace HotFix {
namespace {

/// Dates are saved in the game's culture. Saves of older builds hold ISO text, which still counts; "" and anything
/// else is the earliest date-time.
DateTime ReadDate(std::string_view text) {
    if (const auto date = DateTime::ParseGeneral(text)) return *date;
    return DateTime::Parse(text).value_or(DateTime());
}

}  // namespace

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
    DB::AdReward().NextReceiveDate = _nextReceiveDate.ToGeneralString();
}

void AdRewardMgr::ADReward() {
    ++_currentReceiveId;
    _adLastReceiveDate = Clock::Now();
    Sava();
}

void AdRewardMgr::Load() {
    const auto& saved = DB::AdReward();
    _nextReceiveDate = ReadDate(saved.NextReceiveDate());
    _adLastReceiveDate = ReadDate(saved.ADLastReceiveDate());
    _currentReceiveId = std::max(kFirstAdRewardId, saved.CurrentReceiveID());
}

void AdRewardMgr::Sava() const {
    auto& saved = DB::AdReward();
    saved.NextReceiveDate = _nextReceiveDate.ToGeneralString();
    saved.CurrentReceiveID = _currentReceiveId;
    saved.ADLastReceiveDate = _adLastReceiveDate.ToGeneralString();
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
