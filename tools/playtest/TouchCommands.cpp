// Commands that do what a player's fingers do.
#include "engine/ui/Input.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Nodes.h"

namespace Playtest {
namespace {

// Reads x at `index` and y right after it. Flipped turns the script's coordinates into the
// screen's, the counterpart of what `tree` does for its rectangles.
Vec2 PointAt(const Arguments& arguments, size_t index) {
    return Flipped({arguments.Number(index), arguments.Number(index + 1)});
}

Json Tap(Driver& driver, const Arguments& arguments) {
    // Two numbers name a point, which is tapped without asking what lies there.
    if (arguments.Count() > 1) {
        driver.Tap(PointAt(arguments, 0));
        return nullptr;
    }
    const auto node = RequireShown(arguments[0]);
    if (const auto obstacle = TapObstacle(node)) Fail("cannot tap {}: {}", node->Path(), *obstacle);
    driver.Tap(CentreOf(*node));
    return nullptr;
}

// Tells whether it tapped instead of failing, for a node that may or may not be there. A node that
// is covered or off the screen counts as not there.
Json TapIfThere(Driver& driver, const Arguments& arguments) {
    const auto node = FindShown(arguments[0]);
    if (!node || TapObstacle(node)) return false;
    driver.Tap(CentreOf(*node));
    return true;
}

Json Drag(Driver& driver, const Arguments& arguments) {
    driver.Drag(PointAt(arguments, 0), PointAt(arguments, 2), arguments.Number(4, 0.3f));
    return nullptr;
}

Json TurnWheel(Driver& driver, const Arguments& arguments) {
    // Moves the pointer over the node without pressing, so that the wheel turns there.
    Input::FeedPointer(CentreOf(*RequireShown(arguments[0])), false);
    // A positive count is fed as negative y, the direction in which Reveal turns for a node whose
    // y is less than that of the viewport's middle.
    Input::FeedWheel({0, -arguments.Number(1)});
    driver.Frames(2);
    return nullptr;
}

Json Reveal(Driver& driver, const Arguments& arguments) {
    constexpr int kMostTurns = 200;
    const auto node = RequireShown(arguments[0]);
    const auto list = node->GetComponentInParent<ScrollRect>();
    // Ends as soon as a tap would reach the node, so one already in view is not moved. The limit
    // stops it for a node that scrolling cannot uncover, and without a list there is no turn; the
    // check after the loop reports both.
    for (int turn = 0; list && turn < kMostTurns && TapObstacle(node); ++turn) {
        const Vec2 middle = CentreOf(*list->Viewport());
        Input::FeedPointer(middle, false);
        // One notch per axis towards the node, and 0 on an axis the list does not scroll. In a
        // vertical list, a node 300 pixels below the middle gives (0, -1). Positions are taken
        // afresh each turn because the content moves.
        Input::FeedWheel(glm::sign(CentreOf(*node) - middle) * Vec2(list->horizontal, list->vertical));
        driver.Frames();
    }
    if (const auto obstacle = TapObstacle(node)) Fail("cannot bring {} into view: {}", node->Path(), *obstacle);
    return nullptr;
}

// Feeds the strokes together and then runs the frames once for the lot. The field is checked
// first, as the keys are meant for the text being edited.
Json Press(Driver& driver, Input::KeyStroke stroke, int times) {
    if (!Input::TextEntry()) Fail("no text field is being edited");
    for (int time = 0; time < times; ++time) Input::FeedKey(stroke);
    driver.Frames();
    return nullptr;
}

Json Type(Driver& driver, const Arguments& arguments) {
    return Press(driver, {Input::Key::Text, arguments.From(0)}, 1);
}

Json PressKey(Driver& driver, const Arguments& arguments) {
    using enum Input::Key;
    // The names in the Choice below must keep this order, because the position found there is the
    // index here.
    constexpr Input::Key kKeys[]{Backspace, Delete, Left, Right, Home, End, Enter};
    const int key = arguments.Choice(0, {"backspace", "delete", "left", "right", "home", "end", "enter"});
    return Press(driver, {kKeys[key]}, RoundToInt(arguments.Number(1, 1)));
}

// One random step: 60 in 100 tap a tappable node, 20 tap anywhere, 10 drag and 10 wait for up to 2
// seconds. With nothing tappable the first share goes to taps anywhere. The pause at the end is
// zero in 4 cases of 10 and at most 0.6 seconds.
void DoSomething(Driver& driver) {
    const auto chance = [&] { return std::uniform_real_distribution<float>()(driver.Dice()); };
    // Braces evaluate their values from left to right, so x takes its number from the dice before
    // y.
    const auto anywhere = [&] { return Screen::Size() * Vec2{chance(), chance()}; };
    // Gathered at each step, since the one before may have changed the screen.
    auto targets = ActiveNodes();
    std::erase_if(targets, std::not_fn(IsTappable));
    const float roll = chance();
    if (roll < 0.6f && !targets.empty()) {
        driver.Tap(CentreOf(*targets[driver.Dice()() % targets.size()]));
    } else if (roll < 0.8f) {
        driver.Tap(anywhere());
    } else if (roll < 0.9f) {
        // Drawn in a statement of its own because C++ leaves open the order in which a call's
        // arguments are evaluated; the same dice must give the same drag.
        const Vec2 from = anywhere();
        driver.Drag(from, anywhere());
    } else {
        driver.Wait(2 * chance());
    }
    // Often no pause at all: faults hide in taps that come while something still moves.
    driver.Wait(std::max(chance() - 0.4f, 0.f));
}

Json Monkey(Driver& driver, const Arguments& arguments) {
    for (int left = RoundToInt(arguments.Number(0)); left > 0; --left) DoSomething(driver);
    return nullptr;
}

const Command kCommands[]{
    {"tap", "NODE | X Y", Tap},
    {"tap?", "NODE", TapIfThere},
    {"drag", "X1 Y1 X2 Y2 [SECONDS]", Drag},
    {"wheel", "NODE NOTCHES", TurnWheel},
    {"reveal", "NODE", Reveal},
    {"type", "TEXT", Type},
    {"key", "backspace|delete|left|right|home|end|enter [TIMES]", PressKey},
    {"monkey", "N", Monkey},
};

}  // namespace
}  // namespace Playtest
