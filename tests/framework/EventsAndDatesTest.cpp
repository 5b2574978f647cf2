/*
 * Checks the event bus and the date helpers. The bus tests register methods of one Listener
 * object, dispatch events and read the sum it keeps, which shows who was called and how often. The
 * date tests compare formatted spans and calendar rules with fixed values and need no running app.
 */
#include "framework/events/Global.h"
#include "framework/events/UIEvent.h"
#include "framework/time/DateUtils.h"
#include "tests/support/TestApp.h"

namespace VFramework::HotFix {
namespace {

// Never defined: as a template argument it lends its name to the event, so "score" becomes
// "OnlyDeclared.score".
class OnlyDeclared;

struct Listener : Object {
    void Count() { ++heard; }
    void LeaveWithOther(const BaseEvent& event) {
        Global::RemoveEventListener(event.Type(), {this, &Listener::LeaveWithOther});
        // Takes away one of the two equal registrations of Count, not both.
        Global::RemoveEventListener(event.Type(), {this, &Listener::Count});
    }
    void ReadNumber(const BaseEvent& event) { heard += event.As<int>(); }

    int heard = 0;
};

TEST(EventBus, RemovalsDuringADispatchCountFromTheNextOne) {
    Testing::TestApp app;
    const auto listener = Make<Listener>();
    Global::AddEventListener("ping", {listener, &Listener::LeaveWithOther});
    Global::AddEventListener("ping", {listener, &Listener::Count});
    Global::AddEventListener("ping", {listener, &Listener::Count});

    Global::DispatchEvent("ping");
    // Both Counts still run, although one was removed during this dispatch. The next dispatch
    // finds just one left and brings the sum to 3.
    EXPECT_EQ(listener->heard, 2);
    Global::DispatchEvent("ping");
    EXPECT_EQ(listener->heard, 3);

    Global::RemoveEventListener("ping", {listener, &Listener::Count});
    EXPECT_FALSE(Global::Dispatcher().HasEventListener("ping"));
}

TEST(EventBus, AFailingListenerEndsOnlyThatDispatch) {
    Testing::TestApp app;
    const auto listener = Make<Listener>();
    UIEvent::AddEventListener<OnlyDeclared>("score", {listener, &Listener::ReadNumber});
    UIEvent::AddEventListener("OnlyDeclared.score", {listener, &Listener::Count});

    EXPECT_THROW(UIEvent::DispatchEvent<OnlyDeclared>("score", "not a number"), std::logic_error);
    Global::DispatchEvent("score", 100);
    // ReadNumber threw before Count had its turn, and the plain "score" has no listener. The good
    // dispatch below then adds 10 and 1.
    EXPECT_EQ(listener->heard, 0);
    UIEvent::DispatchEvent<OnlyDeclared>("score", 10);
    EXPECT_EQ(listener->heard, 11);
}

TEST(DateUtils, FormatsSpans) {
    const TimeSpan span = TimeSpan::FromSeconds(((24 + 2) * 60 + 3) * 60 + 4);
    // Text in brackets is copied as it is. Hours drop the full days when d is present, giving 2 of
    // 26, but minutes without h count the whole span: 26 * 60 + 3 = 1563, even after d.
    for (const auto& [format, text] : std::map<std::string, std::string>{
             {"hh:mm:ss", "26:03:04"}, {"d[d] h[h]", "1d 2h"}, {"mm:ss", "1563:04"}, {"d[ days ]m", "1 days 1563"}}) {
        EXPECT_EQ(DateUtils::FormatTimeSpan(span, format), text);
    }
    EXPECT_EQ(DateUtils::FormatTimeSpan(TimeSpan::FromSeconds(-5), "ss"), "-05");
    EXPECT_EQ(DateUtils::FormatToCommonFormat(TimeSpan::FromSeconds(307)), "05:07");
    EXPECT_EQ(DateUtils::FormatToCommonFormat2(TimeSpan::FromSeconds(307)), "5m 7s");
    EXPECT_EQ(DateUtils::FormatToCommonFormat2(TimeSpan::FromMinutes(61)), "1h 1m");
}

TEST(DateUtils, ComparesByCalendar) {
    const DateTime monday = DateTime::Of(2026, 3, 2, 9);
    EXPECT_TRUE(DateTimeExtend::IsSameWeek(monday, monday.AddDays(6)));
    EXPECT_FALSE(DateTimeExtend::IsSameWeek(monday, monday.AddDays(-1)));
    // Two empty dates do not count as the same week, though they are equal.
    EXPECT_FALSE(DateTimeExtend::IsSameWeek({}, {}));
    EXPECT_FALSE(DateTimeExtend::IsSameMonth(monday, monday.AddMonths(12)));
    EXPECT_TRUE(DateTimeExtend::IsYesterday(DateTime::Of(2026, 12, 31, 23), DateTime::Of(2027, 1, 1)));
    EXPECT_FALSE(DateTimeExtend::IsYesterday(monday, monday));
    // Counts full spans of 24 hours, not midnights: 47 hours from 9:00 cross two midnights but
    // give 1.
    EXPECT_EQ(DateUtils::GetSubDays(monday.AddHours(47).Ticks, monday.Ticks), 1);
    EXPECT_EQ(DateTime::Of(2028, 1, 31).AddMonths(1), DateTime::Of(2028, 2, 29));
}

}  // namespace
}  // namespace VFramework::HotFix
