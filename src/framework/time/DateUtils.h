// Time stamps, distances between saved times, count-down texts and calendar comparisons.
#pragma once

#include "framework/Prelude.h"

namespace VFramework::HotFix {

class DateUtils {
public:
    /// Unix seconds, or milliseconds, of a local time.
    static int64_t DateTimeToTimeStamp(DateTime dateTime);
    static int64_t DateTimeToTimeStampMilliseconds(DateTime dateTime);
    /// The local time of a Unix stamp; 0 gives `defaultTime`.
    static DateTime TimeStampToDateTime(int64_t timeStamp, DateTime defaultTime);
    static DateTime TimeStampMillisecondsToDateTime(int64_t timeStampMilliseconds, DateTime defaultTime);
    /// Milliseconds from the local midnight that began 1970 to `time`, which is taken as it stands.
    static int64_t DateTimeToTimeStamp1(DateTime time);

    /// Whole units between two tick counts, whichever is the later.
    static int GetSubSeconds(int64_t startTicks, int64_t endTicks);
    static int GetSubMinutes(int64_t startTicks, int64_t endTicks);
    static int GetSubHours(int64_t startTicks, int64_t endTicks);
    static int GetSubDays(int64_t startTicks, int64_t endTicks);

    /// Fills in d, h, m and s (doubled for two digits); text in brackets stands as it is. The largest unit named holds
    /// the whole span, so "hh:mm:ss" can read "26:03:04".
    static std::string FormatTimeSpan(TimeSpan timeSpan, std::string_view formatString);
    /// "1d2h", "2h3m" or "05:07".
    static std::string FormatToCommonFormat(TimeSpan timeSpan);
    /// "1d 2h", "2h 3m" or "5m 7s".
    static std::string FormatToCommonFormat2(TimeSpan timeSpan);
};

/// The earliest date-time stands for "never": it shares no week or month with any date and is nobody's yesterday.
class DateTimeExtend {
public:
    static bool IsSameDay(DateTime firstDate, DateTime secondDate);
    /// Weeks run from Monday to Sunday.
    static bool IsSameWeek(DateTime firstDate, DateTime secondDate);
    static bool IsSameMonth(DateTime firstDate, DateTime secondDate);
    /// Whether `firstDate` lies on the day before `secondDate`.
    static bool IsYesterday(DateTime firstDate, DateTime secondDate);
};

}  // namespace VFramework::HotFix
