/// The two pictures that the calendar draws of the saved challenges: a month of days, and the shelf of trophies.
#pragma once

#include "game/screens/Prelude.h"
#include "game/screens/events/calendar/UIChallengeViewControl.h"

namespace HotFix {

/// Shows the month's trophy, if the table has one.
void ShowTrophy(const Ref<Image>& image, int month);

/// The days of one month in a grid that begins on Sunday. It can be moved to another page and filled again.
class MonthGrid : public UIBaseView {
public:
    /// Days after `endDay` are locked. No day is marked.
    void Fill(DateTime monthStart, int endDay);
    /// Puts the selection mark on this date, and takes it off every other.
    void Mark(DateTime date);

    Action<DateTime> OnClickDay;

private:
    void ParseComponentExt() override;
    void SetDayView(const Ref<Node>& cell, int day) const;
    void OnClickSlot(int slot) const;
    int DayOf(int slot) const { return slot - UIChallengeViewControl::GetOneDayOfWeek(_monthStart) + 1; }

    DateTime _monthStart;
    int _endDay = 0;
};

/// The trophies by year, newest first, in rows of three months.
class TrophyList : public UIBaseView {
public:
    void RefreshTrophies(const UIChallengeViewControl& calendar);

private:
    void ParseComponentExt() override;
    static void RefreshYearItem(const Ref<Node>& item, int year, int months);
    static void RefreshMonthItem(const Ref<Node>& row, int count, int year, int first);

    Bound<Node> _trophiesContent{this, "Scroll View/Viewport/TrophiesContent"};
    Bound<Button> _uiTrophiesBtnClose{this, "uiTopBackGround/uiTrophiesBtnClose"};
};

}  // namespace HotFix
