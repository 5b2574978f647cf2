/*
 * Keeps the challenge calendar in two saved maps, one by day key and one by month key. The
 * yes-or-no readers fall back to a default value when a key has no record, while the writers
 * create the record through Edit and then call Save.
 */
#include "game/player/tables/Challenge.h"

namespace HotFix {
namespace {

constexpr int kDebugYear = 2023;

}  // namespace

int Challenge::DayToInt(DateTime date) {
    return DayToInt(date.Year(), date.Month(), date.Day());
}

int Challenge::MonthToInt(DateTime date) {
    return MonthToInt(date.Year(), date.Month());
}

const DayInfo* Challenge::GetDayInfoByKey(int key) const {
    // Null when the day has no record yet.
    return Data.Find(key);
}

const DayInfo* Challenge::GetDayInfoByDate(int year, int month, int day) const {
    return GetDayInfoByKey(DayToInt(year, month, day));
}

bool Challenge::IsFinishByDay(int year, int month, int day) const {
    return Data.ValueOr(DayToInt(year, month, day)).IsFinish;
}

bool Challenge::CanWatchVide(int year, int month, int day) const {
    // A day without a record answers true, the field's default.
    return Data.ValueOr(DayToInt(year, month, day)).CanWatchVideo;
}

bool Challenge::IsEntry(int year, int month, int day) const {
    return Data.ValueOr(DayToInt(year, month, day)).IsEntry;
}

bool Challenge::GetOpenedBox(int year, int month) const {
    // The month key has day 00, so April 2023 is 20230400.
    return BoxInfo.ValueOr(MonthToInt(year, month));
}

void Challenge::SaveEntryStatus(int year, int month, int day) {
    Data.Edit()[DayToInt(year, month, day)].IsEntry = true;
    Data.Save();
}

void Challenge::SaveStarNumber(int year, int month, int day, int number) {
    // Adds to the stars already stored, whereas FinishChallenge replaces them.
    Data.Edit()[DayToInt(year, month, day)].StarNumber += number;
    Data.Save();
}

void Challenge::FinishChallenge(int number) {
    // The day comes from the saved CYear, CMonth and CDay, so these must be set before the win is
    // recorded.
    DayInfo& info = Data.Edit()[DayToInt(CYear, CMonth, CDay)];
    info.StarNumber = number;
    info.IsFinish = true;
    Data.Save();
}

void Challenge::SaveBoxInfo(int year, int month) {
    BoxInfo.Set(MonthToInt(year, month), true);
}

void Challenge::MarkDebugYear(bool finished) {
    for (int month = 1; month <= 12; ++month) {
        // Month lengths are ignored, so keys such as 20230231 get records too.
        for (int day = 1; day <= 31; ++day) {
            DayInfo& info = Data.Edit()[DayToInt(kDebugYear, month, day)];
            info.IsFinish = finished;
            info.StarNumber = 0;
        }
    }
    Data.Save();
}

}  // namespace HotFix
