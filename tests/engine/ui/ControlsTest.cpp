/*
 * Drives the controls with simulated fingers, wheel and keys, and checks both what they report and
 * where their nodes end up. A test builds a small scene from markup in a Stage, adds listeners
 * that write into local variables, feeds input and lets frames pass before it looks. Points are
 * measured from the middle of the stage, with y going up, so the expected values follow from the
 * sizes in the markup.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/Stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Stage;

// The content is 2400 high in a view of 400, which leaves 2000 to scroll. At rest the view spans y
// from 200 to -200: the row Seen fills it exactly, while Clipped spans -200 to -600 and lies
// wholly below it.
constexpr const char* kList = R"(
    <Node name="List" size="400"><c.ScrollRect/>
      <Node name="Viewport" anchor="stretch"><c.RectMask/>
        <Node name="Content" anchor="stretch-top" pivot="0.5 1" size="0 2400">
          <Node name="Seen" anchor="top" pos="0 -200" size="400"><c.Button/></Node>
          <Node name="Clipped" anchor="top" pos="0 -600" size="400"><c.Button/></Node>
        </Node>
      </Node>
    </Node>)";

TEST(Pointer, TheTopmostThingThatStopsItGetsTheClick) {
    // Later nodes lie on top. Over covers the middle of Under, Decoration covers everything but is
    // no raycast target, so it stops nothing, and Shield covers y from 200 to 300 without having a
    // button.
    Stage stage(R"(
        <Node name="Under" size="600"><c.Button/><Node size="50" pos="250 0"><c.Image raycastTarget="true"/></Node></Node>
        <Node name="Group"><c.CanvasGroup/><Node name="Over" size="200"><c.Button/></Node></Node>
        <Node name="Decoration" size="600"><c.Image/></Node>
        <Node name="Shield" size="100" pos="0 250"><c.Image raycastTarget="true"/></Node>)");
    std::string clicked;
    for (const char* path : {"Under", "Group/Over"})
        stage.Get<Button>(path)->onClick.Add([&, path] { clicked = path; });
    const auto tap = [&](Vec2 point) {
        stage.Tap(point);
        // Emptying the name with each tap lets an empty result mean that this very tap reached no
        // button.
        return std::exchange(clicked, "");
    };

    EXPECT_EQ(tap({0, 0}), "Group/Over");
    EXPECT_EQ(tap({250, 0}), "Under") << "a press rises from a child";
    EXPECT_EQ(tap({0, 250}), "");
    // A group that is not interactable still stops the tap, so Under hears nothing. Once
    // blocksRaycasts is off as well, the tap falls through to Under.
    stage.Get<CanvasGroup>("Group")->interactable = false;
    EXPECT_EQ(tap({0, 0}), "");
    stage.Get<CanvasGroup>("Group")->blocksRaycasts = false;
    EXPECT_EQ(tap({0, 0}), "Under");
    stage["Under"]->SetLocalScale(0);
    EXPECT_EQ(tap({0, 0}), "");
}

TEST(Pointer, AClickNeedsItsReleaseOnTheSameNodeAndSurvivesTheNodesEnd) {
    Stage stage(R"(<Node name="Ok" size="200"><c.Button/></Node>)");
    int clicks = 0;
    stage.Get<Button>("Ok")->onClick.Add([&clicks, node = stage["Ok"]] {
        ++clicks;
        Destroy(node);
    });
    stage.Finger({0, 0}, true);
    // The button reaches 100 to each side, so this release lies outside it and the press gives no
    // click.
    stage.Finger({300, 0}, false);
    EXPECT_EQ(clicks, 0);

    // All four changes are fed before a frame runs, so none may be lost or merged, and the second
    // tap must cope with a node that the first one's listener destroyed.
    for (const bool down : {true, false, true, false}) Input::FeedPointer(Screen::Size() / 2.f, down);
    stage.Frames(4);
    EXPECT_EQ(clicks, 1) << "two taps within one frame: the first counts, and the second finds the button gone";
}

TEST(Pointer, ADragOfTheListTakesThePressFromItsRowAndAMaskHidesRows) {
    Stage stage(kList);
    std::vector<std::string> heard;
    for (const auto& row : stage["List/Viewport/Content"]->Children()) {
        const auto events = row->AddComponent<PointerEvents>();
        events->Add(PointerTrigger::Down, [&] { heard.push_back("down"); });
        events->Add(PointerTrigger::Up, [&] { heard.push_back("up"); });
        row->GetComponent<Button>()->onClick.Add([&] { heard.push_back("click"); });
    }
    // This is the middle of Clipped, but outside the mask, so it must leave no trace in the list
    // checked below.
    stage.Tap({0, -400});
    stage.Finger({0, 0}, true);
    // A finger that strays by 5 still clicks, while the 150 pulled below turns the press into a
    // drag: the row hears its up, but no click.
    stage.Finger({0, 5}, false);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "click"));

    stage.Pull({0, 0}, {0, 150});
    stage.Finger({0, 150}, false);
    EXPECT_THAT(heard, ElementsAre("down", "up"));
}

TEST(ScrollRect, GlidesOnAfterAFlingAndSpringsBackFromItsEnds) {
    Stage stage(kList);
    const auto list = stage.Get<ScrollRect>("List");
    const auto scrolled = [&] { return list->Content()->AnchoredPosition().y; };
    Vec2 reported;
    list->onValueChanged.Add([&](Vec2 position) { reported = position; });

    // The content already stands at its top, so it gives way by less than the 300 pulled, and goes
    // back to exactly 0 after the release.
    stage.Pull({0, 150}, {0, -150});
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    stage.Finger({0, -150}, false);
    stage.Run(2s);
    EXPECT_EQ(scrolled(), 0);

    stage.Pull({0, -150}, {0, 150});
    EXPECT_NEAR(scrolled(), 270, 0.1);
    stage.Finger({0, 150}, false);
    stage.Run(5s);
    EXPECT_GT(scrolled(), 800);
    EXPECT_EQ(list->Velocity(), Vec2(0));
    // The normalized position is 1 at the top and 0 at the bottom, over the 2400 - 400 = 2000 that
    // can be scrolled. In the same way 0.75 stands for (1 - 0.75) * 2000 = 500 below.
    EXPECT_NEAR(reported.y, 1 - scrolled() / 2000, 1e-4);

    Input::FeedWheel({0, -100});
    stage.Frames();
    EXPECT_NEAR(scrolled(), 2000, 0.01);
    list->SetVerticalNormalizedPosition(0.75f);
    EXPECT_NEAR(scrolled(), 500, 0.01);
}

TEST(Toggle, AGroupTurnsTheOldOneOffFirstAndKeepsOneOn) {
    Stage stage(R"(<Node name="Tabs"><c.ToggleGroup/>
        <Node name="A" size="100" pos="-100 0"><c.Toggle isOn="true"/><Node name="Checkmark"/></Node>
        <Node name="B" size="100" pos="100 0"><c.Toggle/></Node></Node>)");
    std::vector<std::string> heard;
    for (const auto& tab : stage["Tabs"]->Children()) {
        tab->GetComponent<Toggle>()->onValueChanged.Add(
            [&, name = tab->Name()](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    }
    stage.Tap({100, 0});
    // B is already on, and a tap may not leave the group without a toggle that is on, so nothing
    // more is reported.
    stage.Tap({100, 0});
    EXPECT_THAT(heard, ElementsAre("A-", "B+"));
    EXPECT_FALSE(stage["Tabs/A/Checkmark"]->IsActive());
}

TEST(Slider, FollowsTheFingerWithinItsEnds) {
    Stage stage(
        R"(<Node name="Bar" size="400 100"><c.Slider maxValue="8"/><Node name="Fill" anchor="stretch"/></Node>)");
    // The bar spans -200 to 200, so -100 is a quarter of the way: 8 / 4 = 2, and the fill is 400 /
    // 4 = 100 wide.
    stage.Tap({-100, 0});
    EXPECT_NEAR(stage.Get<Slider>("Bar")->Value(), 2, 0.01);
    EXPECT_NEAR(stage["Bar/Fill"]->Size().x, 100, 0.1);
    stage.Pull({0, 0}, {500, 0});
    EXPECT_EQ(stage.Get<Slider>("Bar")->Value(), 8);
}

TEST(Slider, AVerticalOneFillsFromTheBottom) {
    Stage stage(R"(<Node name="Bar" size="100 400"><c.Slider maxValue="8" vertical="true"/>
        <Node name="Fill" anchor="stretch"/></Node>)");
    // A quarter of the way up gives 2 again. The fill grows in height alone and keeps the full
    // width of the bar.
    stage.Tap({0, -100});
    EXPECT_NEAR(stage.Get<Slider>("Bar")->Value(), 2, 0.01);
    EXPECT_NEAR(stage["Bar/Fill"]->Size().y, 100, 0.1);
    EXPECT_NEAR(stage["Bar/Fill"]->Size().x, 100, 0.1);
}

TEST(InputField, EditsByCharactersWithinItsLimit) {
    using enum Input::Key;
    Stage stage(R"(<Node name="Name" size="600 100"><c.InputField characterLimit="4"/>
        <Node name="Text" anchor="stretch"><c.Text/></Node><Node name="Placeholder"/></Node>)");
    const auto field = stage.Get<InputField>("Name");
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    const auto after = [&](std::initializer_list<Input::KeyStroke> strokes) {
        for (const auto& stroke : strokes) Input::FeedKey(stroke);
        stage.Frames();
        return field->GetText();
    };

    // Without the focus that the next tap gives, typed text is dropped.
    EXPECT_EQ(after({{Text, "unheard"}}), "");
    stage.Tap({0, 0});
    // The line break is left out and the limit counts characters, not bytes: four fit, though they
    // take nine bytes in UTF-8, and the b is cut off.
    EXPECT_EQ(after({{Text, "я\n気球ab"}}), "я気球a");
    EXPECT_FALSE(stage["Name/Placeholder"]->IsActive());
    // Left puts the caret before the a, Backspace takes the 球, and the one free place goes to X,
    // so Y is dropped.
    EXPECT_EQ(after({{Left}, {Backspace}, {Text, "XY"}}), "я気Xa");
    // Backspace at the start and Delete at the end change nothing. The Delete after Home takes the
    // я, and Copy takes the whole text.
    EXPECT_EQ(after({{Home}, {Backspace}, {Delete}, {End}, {Delete}, {Copy}}), "気Xa");
    EXPECT_EQ(Input::TakeCopiedText(), "気Xa");

    stage.Tap({0, 500});
    EXPECT_THAT(ended, ElementsAre("気Xa"));
    EXPECT_FALSE(Input::TextEntry());
}

}  // namespace
}  // namespace Engine
