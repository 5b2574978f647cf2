// Commands that let time pass, and that start and stop the app.
#include "engine/ui/CanvasGroup.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Nodes.h"

namespace Playtest {
namespace {

// In seconds, for a command that names no limit of its own.
constexpr float kUsualLimit = 30;

TimeSpan SpanOf(const Arguments& arguments) {
    const auto seconds = arguments.Count() > 0 ? ParseNumber<double>(arguments[0]) : 0;
    // Written as a negated comparison so that NaN, for which each comparison is false, is rejected
    // too. The bound keeps the milliseconds below 1e14, well within 64 bits. Negative spans pass.
    if (!seconds || !(std::abs(*seconds) < 1e11)) arguments.Reject();
    // Rounds to the nearest millisecond: 1.5 gives 1500. Without an argument the span is zero.
    return TimeSpan::FromMilliseconds(std::llround(*seconds * 1000));
}

Json Wait(Driver& driver, const Arguments& arguments) {
    driver.Wait(arguments.Number(0));
    return nullptr;
}

// Shared by `until`, `gone` and `ready`. The node is looked up anew at each check, since it may
// appear, vanish or be replaced meanwhile, so `holds` must accept an empty reference. `state` is
// only for the message.
Json WaitFor(Driver& driver, const Arguments& arguments, const char* state, bool (*holds)(const Ref<Node>&)) {
    const float limit = arguments.Number(1, kUsualLimit);
    if (!driver.WaitUntil([&] { return holds(FindShown(arguments[0])); }, limit)) {
        Fail("{} is not {} after {} s", arguments[0], state, limit);
    }
    return nullptr;
}

Json Until(Driver& driver, const Arguments& arguments) {
    return WaitFor(driver, arguments, "active", [](const Ref<Node>& node) { return static_cast<bool>(node); });
}

Json Gone(Driver& driver, const Arguments& arguments) {
    return WaitFor(driver, arguments, "gone", [](const Ref<Node>& node) { return !node; });
}

// Dialogs ignore taps while they open, so the node must also have stayed within reach for a moment.
Json Ready(Driver& driver, const Arguments& arguments) {
    constexpr float kSettleSeconds = 0.5f;
    const auto withinReach = [](const Ref<Node>& node) {
        // A control that its screen has locked for an animation takes the tap and does nothing.
        const auto group = node ? node->GetComponent<CanvasGroup>() : nullptr;
        // The test for a node comes first because TapObstacle dereferences it. Only a group on the
        // node itself is looked at, not one on its ancestors.
        return node && !TapObstacle(node) && (!group || group->interactable);
    };
    WaitFor(driver, arguments, "within reach", withinReach);
    driver.Wait(kSettleSeconds);
    // Checks again with a fresh limit: a node that fell out of reach during the pause is waited
    // for once more, so with the usual 30 s the command may take about 60.5 s.
    return WaitFor(driver, arguments, "within reach", withinReach);
}

Json SetClock(Driver&, const Arguments& arguments) {
    // A sign makes the argument a span: "+90" moves the clock on by 90 seconds and "-90" back.
    // Anything else is read as a date and time and reached by jumping the difference from now.
    if (arguments[0].starts_with('+') || arguments[0].starts_with('-')) {
        Clock::Jump(SpanOf(arguments));
    } else {
        const auto time = DateTime::Parse(arguments.From(0));
        if (!time) arguments.Reject();
        Clock::Jump(*time - Clock::Now());
    }
    return Clock::Now().ToString();
}

// The state is a template argument, so that `pause` and `resume` are plain functions for the
// table.
template <bool Paused>
Json SetPaused(Driver& driver, const Arguments&) {
    driver.SetPaused(Paused);
    return nullptr;
}

Json Restart(Driver& driver, const Arguments& arguments) {
    driver.Restart(SpanOf(arguments));
    return nullptr;
}

// The functions for `crash` and `kill` name Json as their result but have no return statement:
// they rely on those driver calls not coming back.
const Command kCommands[]{
    {"wait", "SECONDS", Wait},
    {"until", "NODE [SECONDS]", Until},
    {"gone", "NODE [SECONDS]", Gone},
    {"ready", "NODE [SECONDS]", Ready},
    {"clock", "+SECONDS | DATETIME", SetClock},
    {"pause", "", SetPaused<true>},
    {"resume", "", SetPaused<false>},
    {"restart", "[SECONDS]", Restart},
    {"crash", "[SECONDS]", [](Driver& driver, const Arguments& arguments) -> Json { driver.Crash(SpanOf(arguments)); }},
    {"kill", "", [](Driver& driver, const Arguments&) -> Json { driver.Kill(); }},
};

}  // namespace
}  // namespace Playtest
