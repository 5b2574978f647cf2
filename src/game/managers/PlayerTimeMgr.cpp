/*
 * Keeps the login counters in members that are loaded once, changed by UpdateLoginInfo and written
 * back after each change. SetUp has to load before it updates, because the update compares the
 * saved last login with the present time. TickDay then polls in the background and, when the day
 * changes, runs the same update before it raises OnEnteredNextDay.
 */
#include "game/managers/PlayerTimeMgr.h"

#include "core/Logger.h"
#include "framework/time/DateUtils.h"
#include "game/player/DB.h"

namespace HotFix {

void PlayerTimeMgr::SetUp() {
    LoadData();
    UpdateLoginInfo();
    if (EnableTickDay) TickDay();
}

void PlayerTimeMgr::LoadData() {
    const auto& saved = DB::PlayerTime();
    _firstLoginTime = DateUtils::TimeStampToDateTime(saved.FirstLoginTime, Clock::Now());
    _lastLoginTime = DateUtils::TimeStampToDateTime(saved.LastLoginTime, DateTime());
    _lastDailyLoginTime = DateUtils::TimeStampToDateTime(saved.LastDailyLoginTime, DateTime());
    _totalLoginDays = saved.TotalLoginDays;
    _continuousLoginDays = saved.ContinuousLoginDays;
    _weeklyLoginDays = saved.WeeklyLoginDays;
    _monthlyLoginDays = saved.MonthlyLoginDays;
}

void PlayerTimeMgr::SaveData() const {
    auto& saved = DB::PlayerTime();
    saved.FirstLoginTime = DateUtils::DateTimeToTimeStamp(_firstLoginTime);
    saved.LastLoginTime = DateUtils::DateTimeToTimeStamp(_lastLoginTime);
    saved.LastDailyLoginTime = DateUtils::DateTimeToTimeStamp(_lastDailyLoginTime);
    saved.TotalLoginDays = _totalLoginDays;
    saved.ContinuousLoginDays = _continuousLoginDays;
    saved.WeeklyLoginDays = _weeklyLoginDays;
    saved.MonthlyLoginDays = _monthlyLoginDays;
}

void PlayerTimeMgr::UpdateLoginInfo() {
    const DateTime now = Clock::Now();
    // All three flags need the previous login, so they are worked out before _lastLoginTime is
    // overwritten below.
    _isNewMonth = !DateTimeExtend::IsSameMonth(_lastLoginTime, now);
    _isNewWeek = !DateTimeExtend::IsSameWeek(_lastLoginTime, now);
    _isNewDay = _lastLoginTime.Date() != now.Date();

    _monthlyLoginDays = _isNewMonth ? 1 : _monthlyLoginDays + 1;
    if (_isNewDay) {
        // From Sunday to Monday the weekly count starts again at 1, while a run of 6 days in a row
        // goes on to 7. A missed day puts the run back to 1.
        _weeklyLoginDays = _isNewWeek ? 1 : _weeklyLoginDays + 1;
        _continuousLoginDays = DateTimeExtend::IsYesterday(_lastLoginTime, now) ? _continuousLoginDays + 1 : 1;
        _lastDailyLoginTime = now;
        ++_totalLoginDays;
    }
    _lastLoginTime = now;
    SaveData();
}

Task<> PlayerTimeMgr::TickDay() {
    for (int day = Clock::Now().Day();;) {
        co_await Delay(1s);
        // Tested right after the wait, since the manager may have been disposed during it; no
        // counter is touched after that.
        if (IsDispose()) co_return;
        if (Clock::Now().Day() == day) continue;

        // Taken over before the update and the listeners run, so that one day change is handled
        // once.
        day = Clock::Now().Day();
        Logger::Log("进入了下一天,自动登录下一天!");
        UpdateLoginInfo();
        Guarded(OnEnteredNextDay);  // A failing listener must not end the poll.
    }
}

}  // namespace HotFix
