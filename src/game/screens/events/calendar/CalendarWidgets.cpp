/*
 * Draws saved challenge results as a page of days and as a list of trophies by year. A grid turns
 * its fixed slots into dates by the month start that Fill stored, so Fill has to come before
 * marking or pressing. Presses leave through OnClickDay, which the owner must set. The trophy list
 * keeps no results of its own and works them out from the calendar at each refresh.
 */
#include "game/screens/events/calendar/CalendarWidgets.h"

#include "engine/ui/LayoutGroup.h"
#include "framework/extensions/UIUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

const Color LockColor{1, 1, 1, 0.68f};
constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerRow = 3;

}  // namespace

// Without a row for the month the image keeps the sprite it had. The key is the month alone, so a
// month has the same trophy in every year.
void ShowTrophy(const Ref<Image>& image, int month) {
    if (const auto* row = Config().cfgTChallengeStarBoxReward.Find(month)) SetSprite(image, row->Rewards);
}

void MonthGrid::ParseComponentExt() {
    for (int slot = 0; slot < Root->ChildCount(); ++slot) {
        // The slot number is bound, not the day, so the handler stays right when the grid is
        // filled with another month.
        AddClickEvent(Root->Child(slot)->Find<Button>("content"), {this, &MonthGrid::OnClickSlot, slot},
                      {.enableAni = false});
    }
    WhenDestroyed([this] { OnClickDay = nullptr; });
}

void MonthGrid::Fill(DateTime monthStart, int endDay) {
    _monthStart = monthStart;
    _endDay = endDay;
    const int days = UIChallengeViewControl::GetMaxDays(monthStart);
    // A month touches four to six weeks, which share the page between them.
    const int weeks = (UIChallengeViewControl::GetOneDayOfWeek(monthStart) + days - 1) / kDaysPerWeek + 1;
    // A 31-day month that begins on Saturday needs (6 + 31 - 1) / 7 + 1 = 6 weeks, so each cell
    // gets a sixth of the height.
    GetComponent<GridLayout>()->cellSize.y = Root->Size().y / static_cast<float>(weeks);
    for (int slot = 0; slot < Root->ChildCount(); ++slot) {
        const int day = DayOf(slot);
        const Ref<Node> cell = Root->Child(slot)->Require("content");
        // Blanks before the first day stay active and only hide their content, so that they hold
        // their places: with a Wednesday start, slot 0 is day -2 and slot 3 is day 1. Slots after
        // the last day are switched off whole.
        Root->Child(slot)->SetActive(day <= days);
        cell->SetActive(day >= 1 && day <= days);
        if (cell->IsActive()) SetDayView(cell, day);
    }
}

void MonthGrid::SetDayView(const Ref<Node>& cell, int day) const {
    const bool locked = day > _endDay;
    const bool finished = DB::Challenge().IsFinishByDay(_monthStart.Year(), _monthStart.Month(), day);
    const Ref<Text> number = cell->Find<Text>("uiTxt");
    number->SetText(finished ? "" : std::to_string(day));
    number->color = locked ? LockColor : kWhite;
    cell->Require("uiUnLock")->SetActive(locked);
    cell->Require("uiBack")->SetActive(!locked);
    cell->Require("uiPass")->SetActive(finished);
    cell->Require("uiPassFlag")->SetActive(finished);
    cell->Require("uiSelect")->SetActive(false);
}

void MonthGrid::Mark(DateTime date) {
    for (int slot = 0; slot < Root->ChildCount(); ++slot) {
        // Slots outside the month stand for dates of its neighbours, but their content is hidden,
        // so a match there does not show.
        Root->Child(slot)->Require("content/uiSelect")->SetActive(date == _monthStart.AddDays(DayOf(slot) - 1));
    }
}

void MonthGrid::OnClickSlot(int slot) const {
    if (DayOf(slot) > _endDay) return;
    SoundExtend::PlaySound(SoundId::Click);
    OnClickDay(_monthStart.AddDays(DayOf(slot) - 1));
}

void TrophyList::ParseComponentExt() {
    AddClickEvent(_uiTrophiesBtnClose, {this, [this] { SetActive(false); }});
}

void TrophyList::RefreshTrophies(const UIChallengeViewControl& calendar) {
    UIUtils::CreatChild(_trophiesContent, calendar.GetStartYear());
    for (int i = 0; i < calendar.GetStartYear(); ++i) {
        const int year = calendar.GetYear(0) - i;
        RefreshYearItem(_trophiesContent->Child(i), year, calendar.GetStartMonth(year));
    }
    Layout::Rebuild(_trophiesContent);
}

void TrophyList::RefreshYearItem(const Ref<Node>& item, int year, int months) {
    item->Find<Text>("TitleYear/Text")->SetText(std::to_string(year));
    const Ref<Node> rows = item->Require("MonthItem");
    UIUtils::CreatChild(rows, (months + kMonthsPerRow - 1) / kMonthsPerRow);
    // Only the first row can be short, so that a month keeps its row as the year grows.
    for (int row = 0, first = months; first > 0; ++row) {
        // Five months give rows of (5 - 1) % 3 + 1 = 2 and then (3 - 1) % 3 + 1 = 3: May and
        // April, then March to January.
        const int count = (first - 1) % kMonthsPerRow + 1;
        RefreshMonthItem(rows->Child(row), count, year, first);
        first -= count;
    }
}

void TrophyList::RefreshMonthItem(const Ref<Node>& row, int count, int year, int first) {
    UIUtils::CreatChild(row, count);
    for (int i = 0; i < count; ++i) {
        const int month = first - i;
        const bool won = DB::Challenge().GetOpenedBox(year, month);
        const Ref<Node> display = row->Child(i)->Require("Display");
        display->Find<Text>("Name")->SetText(LangMgr::GetTxt(Constant::MONTH_LANGUAGE_S.at(month)));
        display->Require("IconBG")->SetActive(won);
        display->Require("Missing")->SetActive(!won);
        ShowTrophy(display->Find<Image>(won ? "IconBG/Icon" : "Missing"), month);
    }
}

}  // namespace HotFix
