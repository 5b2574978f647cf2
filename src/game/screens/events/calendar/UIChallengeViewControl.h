/// The arithmetic of the daily-challenge calendar, which runs from January 2023 to the day it was loaded. A month is
/// named by its offset from that day's month: 0, -1, -2 and so on.
#pragma once

#include "game/contracts/Prelude.h"

namespace HotFix {

class UIChallengeViewControl {
public:
    static constexpr int kFirstYear = 2023;

    void LoadData() { _now = Clock::Now(); }
    DateTime Today() const { return _now.Date(); }
    int GetDay() const { return _now.Day(); }
    int GetYear(int offset) const { return _now.AddMonths(offset).Year(); }
    int GetMouth(int offset) const { return _now.AddMonths(offset).Month(); }
    /// The first day of the month.
    DateTime GetMonthStart(int offset) const { return DateTime::Of(GetYear(offset), GetMouth(offset), 1); }
    /// The last day of the month that can be played.
    int GetEndDay(int offset) const { return offset == 0 ? GetDay() : GetMaxDays(GetMonthStart(offset)); }

    bool IsMinMonth(int offset) const { return MinSubMonth() + offset <= 1; }
    /// The number of pages; one even with the clock set before the calendar began.
    int MinSubMonth() const { return std::max(1, (_now.Year() - kFirstYear) * 12 + _now.Month()); }
    /// How many years, and how many months of a year, the trophy list has.
    int GetStartYear() const { return std::max(0, _now.Year() - kFirstYear + 1); }
    int GetStartMonth(int year) const { return year == _now.Year() ? _now.Month() : 12; }

    static int GetMaxDays(DateTime date) { return DateTime::DaysInMonth(date.Year(), date.Month()); }
    /// The weekday on which the month begins, Sunday being 0.
    static int GetOneDayOfWeek(DateTime date) { return ToInt(date.AddDays(1 - date.Day()).DayOfWeek()); }
    static bool IsAlikeDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }

    /// The latest day of the month that can be played and is not won yet; 1 when there is none.
    int GetNoMaxFinishByDay(int year, int month) const;
    static int CountFinishedDays(int year, int month);
    /// Records the day as the one being played.
    static void SaveChallengeDate(int year, int month, int day);

private:
    DateTime _now;
};

}  // namespace HotFix
