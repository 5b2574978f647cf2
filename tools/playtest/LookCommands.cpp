// Commands that read the game and change nothing.
#include <unistd.h>

#include <fstream>

#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectUtility.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Nodes.h"

namespace Playtest {
namespace {

// The text may sit below the named node: nodes within it are tried in the order of ActiveNodes,
// and the first with text of its own answers, even when that text is empty.
Json TextOf(const std::string& pattern) {
    const auto root = RequireShown(pattern);
    for (const auto& node : ActiveNodes()) {
        if (const auto text = node->IsWithin(root) ? OwnText(*node) : std::nullopt) return *text;
    }
    Fail("{} has no text", root->Path());
}

Json Shown(const std::string& pattern) {
    return static_cast<bool>(FindShown(pattern));
}

// A float widens to a double on its way into JSON, which would show a stored 0.1 as 0.10000000149011612.
Json StoredJson(float number) {
    // Formatting gives the shortest decimal that names the float, "0.1", and reading that as a
    // double gives the number a script would write. Text that does not parse back becomes NAN,
    // which the JSON library writes as null.
    return ParseNumber<double>(fmt::format("{}", number)).value_or(NAN);
}

// Takes the stored types other than float as they are; for a float, overload resolution prefers
// the plain function above.
template <class T>
Json StoredJson(const T& value) {
    return value;
}

// A key that is not stored gives JSON null, so `expect pref KEY null` holds for it.
Json Pref(const std::string& key) {
    const auto value = Prefs::Get(key);
    return value ? std::visit([](const auto& stored) { return StoredJson(stored); }, *value) : Json();
}

// Stored text that does not parse gives a value that is no object rather than an exception, and
// then counts as 0, as does a name that is not in the object.
Json Item(const std::string& name) {
    const Json items = Json::parse(Prefs::GetString("User.items"), nullptr, /*allow_exceptions=*/false);
    return items.is_object() ? items.value(name, 0) : 0;
}

// The count that each item had when Gain last asked, by name. Being a type of its own, it is not
// shared with other code that asks Single for such a map.
struct CountedItems : std::map<std::string, int> {};

/// The change since the item was last asked about in this run of the game.
Json Gain(const std::string& name) {
    // An item not asked about before starts from 0, so its first gain is the whole count: with 5
    // held the answer is 5, at 8 it is then 3, and asked again 0. `expect gain` moves the mark
    // too, even when the check fails.
    const int count = Item(name);
    return count - std::exchange(Single<CountedItems>()[name], count);
}

// Makes a command handler of a reader. The reader is a template argument, so that each
// instantiation is a plain function that fits the command table.
template <Json (*Read)(const std::string&)>
Json Tell(Driver&, const Arguments& arguments) {
    return Read(arguments[0]);
}

// One body for `expect` and `expect-not`. The position of the word in the Choice list picks the
// reader, so that list and kReaders must keep the same order.
template <bool Equal>
Json Expect(Driver&, const Arguments& arguments) {
    constexpr Json (*kReaders[])(const std::string&){TextOf, Shown, Pref, Item, Gain};
    const Json value = kReaders[arguments.Choice(0, {"text", "shown", "pref", "item", "gain"})](arguments[1]);
    // Strings are compared without JSON's quotes and other values as their JSON text, so a script
    // writes 5, true or null as such.
    const std::string found = value.is_string() ? value.get<std::string>() : value.dump(), named = arguments.From(2);
    // For `expect` this holds when the texts differ, for `expect-not` when they are equal. With
    // "5" found and "5" named, the first passes and the second fails.
    if ((found == named) != Equal) {
        Fail("{} {} is \"{}\"{}", arguments[0], arguments[1], found, Equal ? ", not \"" + named + '"' : "");
    }
    return value;
}

Json Describe(const Ref<Node>& node) {
    const Rect rect = RectUtility::ScreenRect(*node);
    // The corner with the largest y goes through Flipped, as a script's coordinates do in PointAt,
    // so that the rectangle is told in the terms that `tap X Y` takes.
    const Vec2 corner = Flipped({rect.x, rect.Max().y});
    const auto text = OwnText(*node);
    return {{"path", node->Path()},
            {"rect", {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.width), RoundToInt(rect.height)}},
            {"text", text ? Json(*text) : Json()},
            {"tappable", IsTappable(node)}};
}

// Gives a flat list rather than a nested one, in the order of ActiveNodes. Without an argument the
// root is empty and no node is left out.
Json Tree(Driver&, const Arguments& arguments) {
    const auto root = arguments.Count() > 0 ? RequireShown(arguments[0]) : nullptr;
    Json nodes = Json::array();
    for (const auto& node : ActiveNodes()) {
        if (!root || node->IsWithin(root)) nodes.push_back(Describe(node));
    }
    return nodes;
}

Json Tappable(Driver&, const Arguments&) {
    Json paths = Json::array();
    for (const auto& node : ActiveNodes()) {
        if (IsTappable(node)) paths.push_back(node->Path());
    }
    return paths;
}

/// How far apart the two nodes' rectangles lie on the screen, in pixels; fails when they overlap, as a tag that
/// leans on the button beside its own does.
Json Apart(Driver&, const Arguments& arguments) {
    const auto first = RequireShown(arguments[0]), second = RequireShown(arguments[1]);
    const Rect a = RectUtility::ScreenRect(*first), b = RectUtility::ScreenRect(*second);
    // The shared length on one axis, negative when there is a gap. Spans 0 to 100 and 130 to 200
    // give 100 - 130 = -30, a gap of 30.
    const float across = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
    const float down = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
    // Rectangles overlap only if they share a length on both axes. Those that just touch share 0
    // and pass, with a distance of 0 at the least.
    if (across > 0 && down > 0) {
        Fail("{} and {} overlap by {} x {} pixels", first->Path(), second->Path(), RoundToInt(across),
             RoundToInt(down));
    }
    // The larger of the two gaps, not the diagonal: 30 across and 10 down give 30. An axis on
    // which they overlap counts as negative, so the other axis decides.
    return RoundToInt(std::max(-across, -down));
}

Json Shot(Driver& driver, const Arguments& arguments) {
    // An absolute argument replaces the pictures folder, as joining paths does; a relative one may
    // name subfolders, which the next line creates.
    const auto file = std::filesystem::absolute(driver.GetOptions().pictures / arguments[0]);
    std::filesystem::create_directories(file.parent_path());
    Renderer::Instance().SavePng(file);
    return file.string();
}

// The second number in statm is the count of resident pages. 25600 pages of 4096 bytes give 100.0,
// rounded to one decimal. If the file cannot be read, both counts stay 0 and so does the result.
double ResidentMegabytes() {
    int64_t allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return std::round(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

Json Stats(Driver& driver, const Arguments&) {
    FrameCosts costs = driver.TakeCosts();
    auto& times = costs.milliseconds;
    std::ranges::sort(times);
    const auto percentile = [&](size_t percent) {
        // The index is rounded down: of 200 sorted times, 99 percent gives 199 * 99 / 100 = 197,
        // and 100 percent gives 199, the largest. The list must be sorted by now, and the empty
        // case comes first because size() - 1 would wrap around. Times are rounded to a thousandth
        // of a millisecond.
        return times.empty() ? 0.0 : std::round(times[(times.size() - 1) * percent / 100] * 1000.0) / 1000;
    };
    // Draw calls and triangles are those of one frame built here, not an average over the timed
    // frames. The costs were taken before, so this build is not among them.
    const FrameStats drawn = Renderer::Instance().BuildFrame();
    return {{"frames", times.size()},        {"cpu_ms_p50", percentile(50)},     {"cpu_ms_p99", percentile(99)},
            {"cpu_ms_max", percentile(100)}, {"allocations", costs.allocations}, {"draw_calls", drawn.drawCalls},
            {"triangles", drawn.triangles},  {"objects", Object::LiveCount()},   {"tasks", LiveTaskCount()},
            {"rss_mb", ResidentMegabytes()}, {"errors", Log::ErrorCount()}};
}

const Command kCommands[]{
    {"text", "NODE", Tell<TextOf>},
    {"shown", "NODE", Tell<Shown>},
    {"pref", "KEY", Tell<Pref>},
    {"item", "NAME", Tell<Item>},
    {"gain", "NAME", Tell<Gain>},
    {"expect", "text|shown|pref|item|gain ARG VALUE", Expect<true>},
    {"expect-not", "text|shown|pref|item|gain ARG VALUE", Expect<false>},
    {"tree", "[NODE]", Tree},
    {"tappable", "", Tappable},
    {"apart", "NODE OTHER", Apart},
    {"shot", "FILE.png", Shot},
    {"stats", "", Stats},
};

}  // namespace
}  // namespace Playtest
