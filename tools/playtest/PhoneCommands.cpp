// Commands that say how the phone's stand-ins answer, and ask what they were told.
#include "app/desktop/StandIns.h"
#include "tools/playtest/Command.h"

namespace Playtest {
namespace {

using Desktop::StandIns;

// The position of the word is cast to the enum, so this list must follow the order of
// Desktop::AdAnswer, whatever order the usage text has. Store depends on Desktop::StoreAnswer in
// the same way.
Json Ad(Driver&, const Arguments& arguments) {
    StandIns::I().Ads = static_cast<Desktop::AdAnswer>(arguments.Choice(0, {"ask", "ok", "skip", "none"}));
    return nullptr;
}

Json Store(Driver&, const Arguments& arguments) {
    StandIns::I().Shop =
        static_cast<Desktop::StoreAnswer>(arguments.Choice(0, {"ask", "ok", "cancel", "fail", "hold"}));
    return nullptr;
}

Json Net(Driver&, const Arguments& arguments) {
    // "off" is at position 0 and "on" at 1, which convert to false and true.
    StandIns::I().SetOnline(arguments.Choice(0, {"off", "on"}));
    return nullptr;
}

Json ExpectCalls(Driver&, const Arguments& arguments) {
    // Without a text the loop below would check nothing and the command would pass.
    if (arguments.Count() == 0) arguments.Reject();
    // Taken once, before the loop, so that each text is sought in the same calls. They are
    // searched as one JSON text: the order of the arguments does not matter, and one call may
    // satisfy several.
    const std::string calls = StandIns::I().TakeCalls().dump();
    for (size_t i = 0; i < arguments.Count(); ++i) {
        if (calls.find(arguments[i]) == std::string::npos) Fail("no call mentions {}: {}", arguments[i], calls);
    }
    return nullptr;
}

Json ExpectCallCount(Driver&, const Arguments& arguments) {
    if (arguments.Count() != 2) arguments.Reject();
    const std::string calls = StandIns::I().TakeCalls().dump();
    const auto expected = static_cast<size_t>(arguments.Number(1));
    size_t found = 0;
    // Counts places in the JSON text. The search resumes one character further on, so overlapping
    // places count too: "aa" is found twice in "aaa". An expected count of 0 checks that the text
    // does not occur.
    for (size_t at = calls.find(arguments[0]); at != std::string::npos; at = calls.find(arguments[0], at + 1)) ++found;
    if (found != expected) Fail("{} calls mention {}, not {}: {}", found, arguments[0], expected, calls);
    return nullptr;
}

const Command kCommands[]{
    {"ad", "ok|skip|none|ask", Ad},
    {"store", "ok|cancel|fail|hold|ask", Store},
    {"net", "on|off", Net},
    {"calls", "", [](Driver&, const Arguments&) { return StandIns::I().TakeCalls(); }},
    {"expect-calls", "TEXT...", ExpectCalls},
    {"expect-call-count", "TEXT COUNT", ExpectCallCount},
};

}  // namespace
}  // namespace Playtest
