/// The saved daily-challenge calendar. A day's key reads yyyymmdd and a month's yyyymm00; reading a day never
/// creates its record.
#pragma once

#include "game/player/tables/PlayerTable.h"

namespace HotFix {

struct DayInfo {
    RECORD(DayInfo);
    FIELD(bool, IsFinish);
    FIELD(bool, CanWatchVideo, true);
    FIELD(int, StarNumber);
    FIELD(bool, IsEntry);
};

struct Challenge : PlayerTable {
    StoredMap<int, DayInfo> Data{this, "data"};
    StoredMap<int, bool> BoxInfo{this, "boxInfo"};  // months whose box was opened
    Stored<int> CYear{this, "cYear", 2023};         // the day being played
    Stored<int> CMonth{this, "cMonth", 1};
    Stored<int> CDay{this, "cDay", 1};

    static int DayToInt(int year, int month, int day) { return year * 10000 + month * 100 + day; }
    static int DayToInt(DateTime date);
    static int MonthToInt(int year, int month) { return DayToInt(year, month, 0); }
    static int MonthToInt(DateTime date);
    /// The level of a day, which is the same in every year.
    static int DataToLevel(int month, int day) { return 10000 + month * 100 + day; }

    const DayInfo* GetDayInfoByKey(int key) const;
    const DayInfo* GetDayInfoByDate(int year, int month, int day) const;
    bool IsFinishByDay(int year, int month, int day) const;
    bool CanWatchVide(int year, int month, int day) const;
    bool IsEntry(int year, int month, int day) const;
    bool GetOpenedBox(int year, int month) const;

    void SaveEntryStatus(int year, int month, int day);
    void SaveStarNumber(int year, int month, int day, int number);
    /// Records the day being played as won with that many stars.
    void FinishChallenge(int number);
    void SaveBoxInfo(int year, int month);

    /// For the developer panel: mark every day of 2023 as won, or as not won.
    void AllFinishChallenge() { MarkDebugYear(true); }
    void RemoveFinishChallenge() { MarkDebugYear(false); }

private:
    void MarkDebugYear(bool finished);
};

}  // namespace HotFix
