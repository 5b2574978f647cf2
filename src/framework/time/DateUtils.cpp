/*
 * Converts between local times and Unix timestamps, measures and formats time spans, and compares
 * calendar days, weeks and months. Formatting runs in stages: bracketed literals are lifted out,
 * unit letters are replaced by numbers from days down to seconds, and the literals are put back.
 * The common formats first choose a pattern by the length of the span. Everything is computed from
 * the arguments and the clock's conversion between local time and UTC, with no state kept.
 */
#include "framework/time/DateUtils.h"

namespace VFramework::HotFix {
namespace {

// The order of the two times does not matter and fractions are dropped: 90 seconds are 1 minute,
// and 23:00 to 01:00 the next day is 0 days. A count too large for an int becomes the largest int.
int WholeUnitsBetween(int64_t startTicks, int64_t endTicks, int64_t unit) {
    const int64_t units = (DateTime{endTicks} - DateTime{startTicks}).Abs().Ticks / unit;
    return static_cast<int>(std::min<int64_t>(units, std::numeric_limits<int>::max()));
}

/// Replaces every `token` in `text`; false when there is none.
bool ReplaceAll(std::string& text, std::string_view token, const std::string& replacement) {
    size_t at = text.find(token);
    const bool found = at != text.npos;
    // The search resumes behind the inserted text, so a replacement that contained the token would
    // not be replaced again.
    for (; at != text.npos; at = text.find(token, at + replacement.size())) text.replace(at, token.size(), replacement);
    return found;
}

/// Empties every pair of brackets and returns what they held.
std::vector<std::string> TakeLiterals(std::string& text) {
    std::vector<std::string> literals;
    // The pattern d[d]h[h] becomes d[]h[] and yields the literals d and h. The empty pair stays as
    // a placeholder, and adding 2 steps over it. A bracket that is never closed ends the search
    // and stays in the text.
    for (size_t open = text.find('['); open != text.npos; open = text.find('[', open + 2)) {
        const size_t close = text.find(']', open);
        if (close == text.npos) break;
        literals.push_back(text.substr(open + 1, close - open - 1));
        text.erase(open + 1, close - open - 1);
    }
    return literals;
}

// A span of 26 hours takes the days pattern, 90 minutes the hours pattern and 45 seconds the last
// one, as does any negative span.
std::string FormatByMagnitude(TimeSpan span, std::string_view days, std::string_view hours, std::string_view less) {
    return DateUtils::FormatTimeSpan(span, span.TotalDays() >= 1 ? days : span.TotalHours() >= 1 ? hours : less);
}

// A default DateTime stands for a date that was never set; the week, month and yesterday checks
// answer false for it, while IsSameDay compares it like any other.
bool BothSet(DateTime first, DateTime second) {
    return first != DateTime() && second != DateTime();
}

DateTime MondayOf(DateTime date) {
    // With Sunday as 0, the shift is 0 days for Monday, 2 for Wednesday and 6 for Sunday, so weeks
    // run from Monday to Sunday. Comparing these dates also works for a week that spans two years.
    return date.Date().AddDays(-((ToInt(date.DayOfWeek()) + 6) % 7));
}

}  // namespace

int64_t DateUtils::DateTimeToTimeStamp(DateTime dateTime) {
    return Clock::ToUtc(dateTime).ToUnixSeconds();
}

int64_t DateUtils::DateTimeToTimeStampMilliseconds(DateTime dateTime) {
    return Clock::ToUtc(dateTime).ToUnixMilliseconds();
}

DateTime DateUtils::TimeStampToDateTime(int64_t timeStamp, DateTime defaultTime) {
    // 0 means no time was given, so the epoch itself cannot be converted.
    return timeStamp == 0 ? defaultTime : Clock::ToLocal(DateTime::FromUnixSeconds(timeStamp));
}

DateTime DateUtils::TimeStampMillisecondsToDateTime(int64_t timeStampMilliseconds, DateTime defaultTime) {
    if (timeStampMilliseconds == 0) return defaultTime;
    return Clock::ToLocal(DateTime::FromUnixMilliseconds(timeStampMilliseconds));
}

int64_t DateUtils::DateTimeToTimeStamp1(DateTime time) {
    return (time - Clock::ToUtc({DateTime::kUnixEpochTicks})).WholeMilliseconds();
}

int DateUtils::GetSubSeconds(int64_t startTicks, int64_t endTicks) {
    return WholeUnitsBetween(startTicks, endTicks, TimeSpan::kTicksPerSecond);
}

int DateUtils::GetSubMinutes(int64_t startTicks, int64_t endTicks) {
    return WholeUnitsBetween(startTicks, endTicks, TimeSpan::kTicksPerMinute);
}

int DateUtils::GetSubHours(int64_t startTicks, int64_t endTicks) {
    return WholeUnitsBetween(startTicks, endTicks, TimeSpan::kTicksPerHour);
}

int DateUtils::GetSubDays(int64_t startTicks, int64_t endTicks) {
    return WholeUnitsBetween(startTicks, endTicks, TimeSpan::kTicksPerDay);
}

std::string DateUtils::FormatTimeSpan(TimeSpan timeSpan, std::string_view formatString) {
    struct Unit {
        std::string_view doubled;
        int64_t ticks;
        int component;
    };
    std::string text(formatString);
    // Literals go first, or a letter such as the d in [d] would be taken for a unit.
    const std::vector<std::string> literals = TakeLiterals(text);

    bool largerUnitShown = false;
    for (const Unit& unit :
         {Unit{"dd", TimeSpan::kTicksPerDay, timeSpan.Days()}, Unit{"hh", TimeSpan::kTicksPerHour, timeSpan.Hours()},
          Unit{"mm", TimeSpan::kTicksPerMinute, timeSpan.Minutes()},
          Unit{"ss", TimeSpan::kTicksPerSecond, timeSpan.Seconds()}}) {
        // A unit takes only its remainder when the unit directly above it was in the pattern, and
        // the whole span otherwise. So 90 minutes give 01:30 for hh:mm but 90:00 for mm:ss.
        const int64_t value = largerUnitShown ? unit.component : timeSpan.Ticks / unit.ticks;
        // The doubled form is tried first, because a search for the single letter would match both
        // halves of it. The single form is replaced only when no doubled one was found.
        largerUnitShown = ReplaceAll(text, unit.doubled, Format("{0:D2}", value)) ||
                          ReplaceAll(text, unit.doubled.substr(1), std::to_string(value));
    }

    size_t at = 0;
    for (const std::string& literal : literals) {
        // The inserted numbers contain no brackets, so the pairs are met in the order the literals
        // were taken. For 26 hours, 1[]2[] becomes 1d2h. Moving past each literal keeps its own
        // text out of the search.
        at = text.find("[]", at);
        text.replace(at, 2, literal);
        at += literal.size();
    }
    return text;
}

std::string DateUtils::FormatToCommonFormat(TimeSpan timeSpan) {
    return FormatByMagnitude(timeSpan, "d[d]h[h]", "h[h]m[m]", "mm:ss");
}

std::string DateUtils::FormatToCommonFormat2(TimeSpan timeSpan) {
    return FormatByMagnitude(timeSpan, "d[d] h[h]", "h[h] m[m]", "m[m] s[s]");
}

bool DateTimeExtend::IsSameDay(DateTime firstDate, DateTime secondDate) {
    return firstDate.Date() == secondDate.Date();
}

// Both dates fall in one week exactly when they share a Monday.
bool DateTimeExtend::IsSameWeek(DateTime firstDate, DateTime secondDate) {
    return BothSet(firstDate, secondDate) && MondayOf(firstDate) == MondayOf(secondDate);
}

bool DateTimeExtend::IsSameMonth(DateTime firstDate, DateTime secondDate) {
    return BothSet(firstDate, secondDate) && firstDate.Year() == secondDate.Year() &&
           firstDate.Month() == secondDate.Month();
}

// The order matters: true when the first date is the calendar day before the second, as for 31
// January and 1 February, whatever the hours.
bool DateTimeExtend::IsYesterday(DateTime firstDate, DateTime secondDate) {
    return BothSet(firstDate, secondDate) && firstDate.Date().AddDays(1) == secondDate.Date();
}

}  // namespace VFramework::HotFix
