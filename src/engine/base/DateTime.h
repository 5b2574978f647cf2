// Calendar time as 64-bit counts of 100 ns ticks since 0001-01-01. A DateTime does not know its zone: it is local or
// UTC by where it came from. Arithmetic saturates, so a damaged saved time cannot overflow.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t Ticks = 0;

    static TimeSpan FromMilliseconds(int64_t count) { return Of(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(int64_t count) { return Of(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(int64_t count) { return Of(count, kTicksPerMinute); }
    static TimeSpan FromHours(int64_t count) { return Of(count, kTicksPerHour); }
    static TimeSpan FromDays(int64_t count) { return Of(count, kTicksPerDay); }
    static constexpr TimeSpan MinValue() { return {std::numeric_limits<int64_t>::min()}; }

    int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }
    int64_t WholeSeconds() const { return Ticks / kTicksPerSecond; }
    int64_t WholeMilliseconds() const { return Ticks / kTicksPerMillisecond; }
    double TotalDays() const { return static_cast<double>(Ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(Ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(Ticks) / kTicksPerMillisecond; }
    TimeSpan Abs() const { return Ticks < 0 ? -*this : *this; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan Of(int64_t count, int64_t unit);
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    int64_t Ticks = 0;

    /// Throws for a date that does not exist.
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads year, month, day and optionally the time, apart by anything: "2026/3/2", "2026-03-02T10:00:00".
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime FromUnixSeconds(int64_t seconds) { return DateTime{kUnixEpochTicks}.AddSeconds(seconds); }
    static DateTime FromUnixMilliseconds(int64_t ms) { return DateTime{kUnixEpochTicks}.AddMilliseconds(ms); }
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return static_cast<int>(TimeOfDay().WholeMilliseconds() % 1000); }
    Weekday DayOfWeek() const;
    /// The start of this day.
    DateTime Date() const { return {Ticks - TimeOfDay().Ticks}; }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::kTicksPerDay}; }
    int64_t ToUnixSeconds() const { return (*this - DateTime{kUnixEpochTicks}).WholeSeconds(); }
    int64_t ToUnixMilliseconds() const { return (*this - DateTime{kUnixEpochTicks}).WholeMilliseconds(); }
    /// "2026-03-02T10:00:00"
    std::string ToString() const;
    /// The general date and long time of the "en-US" culture that the game runs under: "3/2/2026 10:00:00 AM".
    std::string ToGeneralString() const;
    /// Reads ToGeneralString's form, and nothing else.
    static std::optional<DateTime> ParseGeneral(std::string_view text);

    DateTime AddMilliseconds(int64_t count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(int64_t count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(int64_t count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(int64_t count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(int64_t count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;

    DateTime operator+(TimeSpan span) const { return {(TimeSpan{Ticks} + span).Ticks}; }
    DateTime operator-(TimeSpan span) const { return {(TimeSpan{Ticks} - span).Ticks}; }
    TimeSpan operator-(DateTime other) const { return TimeSpan{Ticks} - TimeSpan{other.Ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Engine
