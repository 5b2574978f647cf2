/*
 * Finds the calendar window that holds a given moment, counting whole days from a base day.
 */
#include "game/managers/events/ActivityCalendar.h"

namespace HotFix {

std::optional<DateTime> ParseBaseDay(std::string_view text) {
    const bool hasForm = text.find('/') == 4 && std::ranges::count(text, '/') == 2 &&
                         text.find_first_not_of("0123456789/") == std::string_view::npos;
    return hasForm ? DateTime::Parse(text) : std::nullopt;
}

std::optional<ActivityWindow> FindActivityWindow(const TActivity& row, DateTime now) {
    const auto baseDay = ParseBaseDay(row.BaseDay);
    if (!baseDay) return std::nullopt;

    const int elapsedDays = (now - *baseDay).Days();
    // Integer division drops the days of the current cycle. With period 14, CycleStart 3 and Days
    // 2, day 30 gives cycleBegin 28 and dayOfCycle 3, so the window opens 30 days after the base
    // day. Period 0 means one cycle that never repeats.
    const int cycleBegin = row.CyclePeriod == 0 ? 0 : elapsedDays / row.CyclePeriod * row.CyclePeriod;
    const int dayOfCycle = elapsedDays - cycleBegin + 1;
    if (dayOfCycle < row.CycleStart || dayOfCycle >= row.CycleStart + row.Days) return std::nullopt;

    const DateTime open = baseDay->AddDays(cycleBegin + row.CycleStart - 1);
    return ActivityWindow{open, open.AddDays(row.Days)};
}

}  // namespace HotFix
