/*
 * Replays pointer strokes against small UI trees and compares the callbacks they raise with a
 * string of letters. Show builds a template in the middle UI layer, handlers made by Note append
 * to one shared string, and Stroke plays the points and takes that string away. An expected string
 * thus fixes both the number and the order of callbacks.
 */
#include "core/input/InputController.h"
#include "core/input/PageView.h"
#include "core/input/UITouchListener.h"
#include "core/ui/UIRoot.h"
#include "engine/scene/Template.h"
#include "tests/support/Pointer.h"

namespace VFramework::Core {
namespace {

class InputHelpers : public testing::Test {
protected:
    Ref<Node> Show(std::string_view xml) {
        const auto node = Template::Parse(xml)->Instantiate(UIRoot::Create()->UIRootMiddle);
        app.Frames();
        return node;
    }
    /// What was noted during one stroke.
    std::string Stroke(const std::vector<Vec2>& points) {
        Testing::Stroke(app, points);
        // Taking the string also empties it, so strokes do not mix; anything noted before the
        // stroke is returned too.
        return std::exchange(noted, "");
    }
    auto Note(char letter) {
        return [this, letter] { noted += letter; };
    }

    Testing::TestApp app;  // 540 x 960 pixels
    std::string noted;
};

TEST_F(InputHelpers, OnlyAJumpWithinOneFrameTurnsAClickIntoADrag) {
    const auto input = Show("<Node><c.InputController/></Node>")->GetComponent<InputController>();
    input->AddInputEvent(InputEventType::MouseDown, Note('d'));
    input->AddInputEvent(InputEventType::MouseUp, Note('u'));
    input->AddInputEvent(InputEventType::MouseDrag, Note('m'));
    input->AddInputEvent(InputEventType::MouseClick, Note('c'));
    // Steps of 20 and then (20, 15) leave a click. The second is 25 long, like the jump below, so
    // length is not what decides.
    EXPECT_EQ(Stroke({{0, 0}, {20, 0}, {40, 15}}), "duc");
    EXPECT_EQ(Stroke({{0, 0}, {0, 25}, {0, 25}, {0, 26}}), "dmmu");
}

TEST_F(InputHelpers, ATouchBeginsOnlyInsideAndIsCancelledOutside) {
    // Its own hit test reaches 70 pixels from the centre.
    const auto touch = Show("<Node size='200'><c.UITouchListener/></Node>")->GetComponent<UITouchListener>();
    touch->OnTouchBegin.Add(Note('b'));
    touch->OnTouchMove.Add(Note('m'));
    touch->OnTouchEnd.Add(Note('e'));
    touch->OnTouchCancel.Add(Note('x'));
    // The node's centre is (270, 480): 339 is 69 away and begins a touch, 341 is 71 away and does
    // not. Leaving to 551, also 71 away, cancels.
    EXPECT_EQ(Stroke({{339, 480}}), "bme");
    EXPECT_EQ(Stroke({{341, 480}, {270, 480}}), "");
    EXPECT_EQ(Stroke({{270, 480}, {270, 551}}), "bmmx");
}

TEST_F(InputHelpers, AFlingTurnsOnePageAtMost) {
    const auto node = Show(R"(<Node size="300"><c.ScrollRect horizontal="true" vertical="false"/><c.PageView/>
        <Node name="Viewport" anchor="stretch"><Node name="Content" size="300"/></Node></Node>)");
    const auto pages = node->GetComponent<PageView>();
    for (int i = 0; i < 5; ++i) pages->AddPage(Template::Parse("<Node size='300'/>")->Instantiate(), true);
    pages->OnPageChanged.Add([this](int page) { noted += std::to_string(page); });
    pages->PageTo(-1);
    pages->PageTo(1);
    // PageTo(1) noted the 1. The finger then travels 320 pixels, more than a page of 300, yet
    // moves on by one page.
    EXPECT_EQ(Stroke({{330, 480}, {300, 480}, {150, 480}, {10, 480}}), "12");
    app.Run(1s);
    // Page 2 of pages 0 to 4 lies at 2 / 4 = 0.5.
    EXPECT_NEAR(node->GetComponent<ScrollRect>()->NormalizedPosition().x, 0.5f, 1e-3);
}

}  // namespace
}  // namespace VFramework::Core
