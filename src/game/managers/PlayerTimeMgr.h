/// Counts the days the player has come and notices midnight while the game runs. It trusts the device's local clock.
/// The three flags describe the last update, which happens at the start and at each day change.
#pragma once

#include "game/managers/BaseMgr.h"

namespace HotFix {

class PlayerTimeMgr : public BaseMgr {
public:
    /// Raised within a second of a day change, after the counters were saved.
    Event<> OnEnteredNextDay;
    bool EnableTickDay = true;

    void SetUp() override;
    void Destroy() override { Dispose(); }

    DateTime FirstLoginTime() const { return _firstLoginTime; }
    DateTime LastLoginTime() const { return _lastLoginTime; }
    DateTime LastDailyLoginTime() const { return _lastDailyLoginTime; }
    int TotalLoginDays() const { return _totalLoginDays; }
    int ContinuousLoginDays() const { return _continuousLoginDays; }
    int WeeklyLoginDays() const { return _weeklyLoginDays; }
    /// Counts every update of the month, also a second start on one day.
    int MonthlyLoginDays() const { return _monthlyLoginDays; }
    bool IsNewDay() const { return _isNewDay; }
    /// Weeks run from Monday to Sunday.
    bool IsNewWeek() const { return _isNewWeek; }
    bool IsNewMonth() const { return _isNewMonth; }

private:
    void LoadData();
    void SaveData() const;
    void UpdateLoginInfo();
    Task<> TickDay();

    DateTime _firstLoginTime;
    DateTime _lastLoginTime;
    DateTime _lastDailyLoginTime;
    int _totalLoginDays = 0;
    int _continuousLoginDays = 0;
    int _weeklyLoginDays = 0;
    int _monthlyLoginDays = 0;
    bool _isNewDay = false;
    bool _isNewWeek = false;
    bool _isNewMonth = false;
};

}  // namespace HotFix
