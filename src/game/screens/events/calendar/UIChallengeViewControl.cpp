/*
 * Looks up the saved challenge days for the calendar and stores which day is about to be played.
 */
#include "game/screens/events/calendar/UIChallengeViewControl.h"

#include "game/player/DB.h"

namespace HotFix {

int UIChallengeViewControl::GetNoMaxFinishByDay(int year, int month) const {
    // Day 1 is not tested, as it is the answer either way. A day counts from its midnight on, so
    // today is included and tomorrow is not.
    for (int day = DateTime::DaysInMonth(year, month); day > 1; --day) {
        if (DateTime::Of(year, month, day) <= _now && !DB::Challenge().IsFinishByDay(year, month, day)) return day;
    }
    return 1;
}

int UIChallengeViewControl::CountFinishedDays(int year, int month) {
    int finished = 0;
    for (int day = DateTime::DaysInMonth(year, month); day >= 1; --day) {
        if (DB::Challenge().IsFinishByDay(year, month, day)) ++finished;
    }
    return finished;
}

void UIChallengeViewControl::SaveChallengeDate(int year, int month, int day) {
    Challenge& challenge = DB::Challenge();
    challenge.CYear = year;
    challenge.CMonth = month;
    challenge.CDay = day;
    challenge.SaveEntryStatus(year, month, day);
}

}  // namespace HotFix
