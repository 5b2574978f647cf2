/*
 * Converts between tick counts and calendar dates, and between dates and text. Sums are made in
 * 128 bits and clamped to 64, while calendar fields go through a day number clamped to the years 1
 * to 9999. Building a date goes through Of, which checks that the day exists; both parsers check
 * first and return nothing instead of letting it throw.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>

namespace Engine {
namespace {

namespace chrono = std::chrono;

// 719162, the days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDay = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
constexpr int64_t kLastDay = 3'652'058;  // 9999-12-31

// The sum or product of two 64-bit numbers fits in 128 bits, so nothing is lost before the clamp.
// The largest int64_t count of days thus becomes the largest tick count and does not wrap to a
// negative one.
TimeSpan Saturate(__int128 ticks) {
    using Limits = std::numeric_limits<int64_t>;
    return {static_cast<int64_t>(std::clamp<__int128>(ticks, Limits::min(), Limits::max()))};
}

// Negative ticks give day 0, 0001-01-01, and ticks past the calendar give its last day, so the
// date fields stay in range for any stored value.
int64_t DayNumber(DateTime time) {
    return std::clamp<int64_t>(time.Ticks / TimeSpan::kTicksPerDay, 0, kLastDay);
}

chrono::year_month_day Civil(DateTime time) {
    return chrono::sys_days(chrono::days(DayNumber(time) - kEpochDay));
}

// The month is tested before DaysInMonth is called, so that never sees a month outside 1 to 12.
bool Exists(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

}  // namespace

TimeSpan TimeSpan::Of(int64_t count, int64_t unit) {
    return Saturate(static_cast<__int128>(count) * unit);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return Saturate(static_cast<__int128>(Ticks) + other.Ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return Saturate(static_cast<__int128>(Ticks) - other.Ticks);
}

// Only the date is checked. The time is added as spans and may carry over: hour 25 on 2026-03-02
// gives 01:00 on 2026-03-03.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day)) throw std::out_of_range(fmt::format("no such date: {}-{}-{}", year, month, day));
    const chrono::sys_days days = chrono::year(year) / month / day;
    return DateTime()
        .AddDays(days.time_since_epoch().count() + kEpochDay)
        .AddHours(hour)
        .AddMinutes(minute)
        .AddSeconds(second);
}

// Each pass reads a number and skips one character after it. Parts that are absent stay 0, so
// "2026-03-02" is midnight, while "2026-03" fails on day 0. Text after the sixth number is
// ignored.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::array<int, 6> parts{};
    size_t count = 0;
    for (const char *at = text.data(), *end = at + text.size(); at < end && count < parts.size();) {
        const auto [next, error] = std::from_chars(at, end, parts[count++]);
        if (error != std::errc()) return std::nullopt;
        // Stepping past a separator is only valid when there is one; at the end of the text the
        // pointer must stay there.
        at = next == end ? end : next + 1;
    }
    const auto [year, month, day, hour, minute, second] = parts;
    if (!Exists(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return Of(year, month, day, hour, minute, second);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(Civil(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).day()));
}

Weekday DateTime::DayOfWeek() const {
    // Sunday is 0 in Weekday, hence the 1 added. For 1970-01-01, 719163 % 7 is 4, a Thursday.
    return static_cast<Weekday>((DayNumber(*this) + 1) % 7);  // The first day was a Monday.
}

// Counts months from year 0, with January as 0. For 2026-01-31 plus 1, 24313 splits into year 2026
// and month 2, and day 31 becomes 28. Unlike the span arithmetic this does not saturate: landing
// in year 0 or 10000 makes Of throw.
DateTime DateTime::AddMonths(int count) const {
    const int months = Year() * 12 + Month() - 1 + count;
    const int year = months / 12, month = months % 12 + 1;
    return Of(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::string DateTime::ToGeneralString() const {
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour = Hour() % 12 == 0 ? 12 : Hour() % 12;
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", Month(), Day(), Year(), hour, Minute(), Second(),
                       Hour() < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) {
    // Takes `fewest` to `most` digits and then `after` off the front. A failure takes everything, so that every later
    // number fails too.
    const auto number = [&text](size_t fewest, size_t most, std::string_view after) -> std::optional<int> {
        // With no other character left the search gives npos, which the minimum turns into the
        // text's length.
        const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
        if (digits < fewest || digits > most || !text.substr(digits).starts_with(after)) {
            text = {};
            return std::nullopt;
        }
        int value = 0;
        std::from_chars(text.data(), text.data() + digits, value);
        text.remove_prefix(digits + after.size());
        return value;
    };
    // Declarators are initialized from left to right, and each call consumes its part of the text,
    // so their order is the format.
    const auto month = number(1, 2, "/"), day = number(1, 2, "/"), year = number(4, 4, " ");
    const auto hour = number(1, 2, ":"), minute = number(2, 2, ":"), second = number(2, 2, " ");
    // Testing the last number covers all six, since one failure empties the text for the rest.
    // What remains must be exactly the AM or PM mark.
    if (!second || (text != "AM" && text != "PM")) return std::nullopt;
    if (!Exists(*year, *month, *day) || *hour < 1 || *hour > 12 || *minute > 59 || *second > 59) return std::nullopt;
    // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12 and 1 PM
    // is 13.
    return Of(*year, *month, *day, *hour % 12 + (text == "PM" ? 12 : 0), *minute, *second);
}

}  // namespace Engine
