/*
 * Builds small UI trees from inline XML and checks how the components move, scale, hide and anchor
 * their nodes over time. Show puts each tree under the middle UI root and runs frames before
 * returning it, so checks meet components that have started. The animation tests follow the node's
 * scale, the list tests drag with a simulated pointer, and the last two compare sizes and anchors
 * for given sprites and screens.
 */
#include "core/ui/UIRoot.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "shell/ui/AnimationShowHide.h"
#include "shell/ui/ImageRatioScaler.h"
#include "shell/ui/ListChildAutoCenter.h"
#include "tests/support/Pointer.h"

namespace Shell {
namespace {

Ref<Node> Show(Testing::TestApp& app, const std::string& xml) {
    const auto node = Template::Parse(xml)->Instantiate(UIRoot::Create()->UIRootMiddle);
    app.Frames();
    return node;
}

class ShowAndHide : public testing::Test {
protected:
    // One linear clip of 1 s serves both ways, reversed for hiding, so the scale equals the share
    // of the clip played, or 1 minus it. Showing starts after a delay of 1 s. The first
    // placeholder takes animationSettings and the second takes settings, the reverse of the
    // parameter order.
    void Build(const std::string& settings, const std::string& animationSettings = "") {
        node = Show(app, fmt::format(R"(<Node active="false">
            <c.Animation {}><Clip name="grow" length="1" ease="Linear"><Track scale="0, 1"/></Clip></c.Animation>
            <c.AnimationShowHide ShowClip="grow" HideClip="grow" HideReverse="true" ShowDelayTime="1" {}/></Node>)",
                                     animationSettings, settings));
        animation = node->GetComponent<AnimationShowHide>();
    }
    /// The node's scale after this long; -1 while it is hidden.
    float ScaleAfter(Seconds time) {
        app.Run(time);
        return node->IsActive() ? node->LocalScale().x : -1;
    }

    Testing::TestApp app;
    Ref<Node> node;
    Ref<AnimationShowHide> animation;
};

TEST_F(ShowAndHide, ARequestUnderWayOrAlreadyPlayedIsIgnored) {
    Build("EnableReplay='false'");
    animation->PlayShowAni();
    EXPECT_EQ(ScaleAfter(0.75f), -1);
    animation->PlayShowAni();
    // At 1.25 s in all, the clip has run 0.25 s. Had the second request restarted the delay, the
    // node would stay hidden until 1.75 s.
    EXPECT_NEAR(ScaleAfter(0.5f), 0.25, 0.05);
    EXPECT_EQ(ScaleAfter(1s), 1);
    animation->PlayShowAni();
    // Without replay the node stays at full size; a new start would have hidden it again for the
    // delay.
    EXPECT_EQ(ScaleAfter(0.5f), 1);
}

TEST_F(ShowAndHide, HidingCancelsAPendingShow) {
    Build("");
    animation->PlayShowAni();
    animation->PlayHideAni();
    // Hiding starts at once and plays the clip backwards, so the scale is 1 - 0.25.
    EXPECT_NEAR(ScaleAfter(0.25f), 0.75, 0.05);
    EXPECT_EQ(ScaleAfter(1s), -1);
    // The delayed show was due at 1 s and must not bring the node back.
    EXPECT_EQ(ScaleAfter(2s), -1);
}

TEST_F(ShowAndHide, ActivatingShowsAgainWhenTheAnimationPlaysAutomatically) {
    Build("", "playAutomatically='true'");
    // The second round shows that deactivating resets the component: delay and clip run again from
    // the start.
    for (int round = 0; round < 2; ++round) {
        node->SetActive(true);
        EXPECT_EQ(ScaleAfter(0.5f), -1);
        // 1.5 s after activation: 1 s of delay and half of the clip.
        EXPECT_NEAR(ScaleAfter(1s), 0.5, 0.05);
        EXPECT_EQ(ScaleAfter(1s), 1);
        node->SetActive(false);
    }
}

TEST(ListChildAutoCenter, ASwipeBeyondTheDistanceCentresTheNextChild) {
    Testing::TestApp app;
    const auto node = Show(app, R"(<Node size="800"><c.ScrollRect horizontal="true" vertical="false"/>
        <c.ListChildAutoCenter UnCenterScale="0.5"/>
        <Node name="Viewport" anchor="stretch" pivot="0 0.5"><Node name="Content" pivot="1 0.5" size="1220 600">
            <c.HorizontalLayout spacing="20" reverse="true"/><Node size="600"/><Node size="600"/>
        </Node></Node></Node>)");
    const auto content = node->Require("Viewport/Content");
    int centred = -1;
    node->GetComponent<ListChildAutoCenter>()->InitList(0, [&](int index) { centred = index; });

    // The rounds build on each other: 50 is not enough to leave child 0 and 51 is; 90 at the last
    // child and -90 at the first change nothing.
    for (const auto& [swipe, expected] : {std::pair{50, 0}, {51, 1}, {90, 1}, {-51, 0}, {-90, 0}}) {
        const float start = swipe > 0 ? 290 : 250;  // far enough from the press for the drag to begin
        Testing::Stroke(app, {{270, 480}, {start, 480}, {start + swipe, 480}});
        app.Run(1s);
        ASSERT_EQ(centred, expected) << swipe;
        EXPECT_NEAR(content->Child(expected)->Position().x, 0, 1e-3) << swipe;
        // With two children, 1 - expected is the other one, which must have shrunk to
        // UnCenterScale.
        EXPECT_EQ(content->Child(1 - expected)->LocalScale().x, 0.5f);
    }
}

TEST(ListChildAutoCenter, AVerticalListOrGridComesToRestOnTheNearestChild) {
    for (const std::string layout :
         {R"(<c.VerticalLayout spacing="20"/>)", R"(<c.GridLayout cellSize="600 300" spacing="0 20"/>)"}) {
        // A new app for each layout keeps the first list out of the second round.
        Testing::TestApp app;
        const auto node = Show(app, R"(<Node size="800"><c.ScrollRect horizontal="false" vertical="true"/>
            <c.ListChildAutoCenter Dir="Vertical"/>
            <Node name="Viewport" anchor="stretch" pivot="0.5 1"><Node name="Content" pivot="0.5 1" size="600 940">)" +
                                        layout + R"(<Node size="600 300"/><Node size="600 300"/><Node size="600 300"/>
            </Node></Node></Node>)");
        int centred = -1;
        node->GetComponent<ListChildAutoCenter>()->InitList(0, [&](int index) { centred = index; });
        // Lets the list settle on child 0 before it is dragged.
        app.Run(1s);

        // The short first move starts the drag, and the long second one carries the list.
        Testing::Stroke(app, {{270, 320}, {270, 350}, {270, 650}});
        app.Run(1s);
        ASSERT_EQ(centred, 2) << layout;
        EXPECT_NEAR(node->Require("Viewport/Content")->Child(2)->Position().y, 0, 1e-3) << layout;
    }
}

TEST(ImageRatioScaler, EachSpriteFitsTheOriginalBox) {
    Testing::TestApp app;
    const auto node =
        Show(app, R"(<Node size="200 100"><c.Image sprite="Launch/rays.png"/><c.ImageRatioScaler/></Node>)");
    // A square sprite in a 200 by 100 box is limited by the height.
    EXPECT_EQ(node->Size(), Vec2(100, 100));
    node->GetComponent<Image>()->sprite->size = {400, 100};
    node->GetComponent<ImageRatioScaler>()->Refresh();
    // The width now limits the sprite: 400 by 100 is halved. Measured against the current 100 by
    // 100 instead of the original box, it would come out as 100 by 25.
    EXPECT_EQ(node->Size(), Vec2(200, 50));
}

TEST(ScreenFitting, FollowsTheSafeAreaAndTheScreensShape) {
    // 1920 to 1080 is a 16:9 phone shape, 1440 to 1080 a 4:3 tablet shape.
    for (const auto& [height, isTablet] : {std::pair{1920, false}, {1440, true}}) {
        Testing::TestApp app({.screenWidth = 1080, .screenHeight = height});
        Screen::SetSafeInsets(0.25f, 0.125f);
        const auto node = Show(app, R"(<Node><c.PadResolutionShow/><Node><c.SafeAreaPro/></Node>
            <Node><c.SafeAreaPro IgnoreBottom="false"/></Node><Node><c.SafeAreaBottom/></Node></Node>)");
        EXPECT_EQ(node->IsActive(), isTablet);
        EXPECT_EQ(node->Child(0)->AnchorMin(), Vec2(0));
        // The top inset of 0.25 is always taken off here, while the bottom one counts only when
        // IgnoreBottom is false.
        EXPECT_EQ(node->Child(0)->AnchorMax(), Vec2(1, 0.75f));
        EXPECT_EQ(node->Child(1)->AnchorMin(), Vec2(0, 0.125f));
        EXPECT_EQ(node->Child(2)->AnchorMin(), Vec2(0, 0.125f));
        // SafeAreaBottom uses the bottom inset at both ends: 1 - 0.125 = 0.875, not the 0.75 that
        // the top inset would give.
        EXPECT_EQ(node->Child(2)->AnchorMax(), Vec2(1, 0.875f));
    }
}

}  // namespace
}  // namespace Shell
