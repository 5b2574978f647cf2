/*
 * Checks which motions survive a general stop and how a row of children is brought to a wanted
 * count. Both tests build nodes in a Stage, call the helpers and look at the nodes afterwards.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/extensions/MotionExtend.h"
#include "framework/extensions/UIExtensions.h"
#include "framework/extensions/UIUtils.h"
#include "tests/support/Stage.h"

namespace VFramework::HotFix {
namespace {

TEST(Motions, FadesAndFlightsOutliveStopAllMotionsAndAnEntranceTakesItsGroupAway) {
    Testing::Stage stage(R"(<Node name="panel"><Node name="faded"/><Node name="flown"/><Node name="moved"/></Node>)");
    int fades = 0;
    UIExtensions::DoFadeOut(stage["panel/faded"], 300ms, [&] { ++fades; });
    MotionExtend::DoLocalBezier2D(stage["panel/flown"], 300ms, Vec3(0), Vec3(0), Vec3(0), {40, 0, 5});
    stage["panel/moved"]->LocalMoveYTo(100, 300ms);
    // Must come after the three motions are started, as it is their survival that is tested: the
    // fade and the flight reach their ends, while the plain move stays at 0.
    MotionUtils::StopAllMotions(stage["panel"]);
    MotionExtend::PlayFadeMoveIn(stage["panel"]);
    EXPECT_EQ(stage["panel"]->LocalPosition().y, 150);

    stage.Frames(3);
    // The flight has not ended after three frames, yet z already has its final value, while x
    // needs the whole time to reach 40.
    EXPECT_FLOAT_EQ(stage["panel/flown"]->LocalPosition().z, 5);
    stage.Run(600ms);
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(stage.Get<CanvasGroup>("panel/faded")->alpha, 0);
    EXPECT_EQ(stage["panel/flown"]->LocalPosition().x, 40);
    EXPECT_EQ(stage["panel/moved"]->LocalPosition().y, 0);
    EXPECT_EQ(stage["panel"]->LocalPosition().y, 0);
    EXPECT_FALSE(stage.Get<CanvasGroup>("panel"));
}

TEST(UIUtils, CreatChildReusesHiddenChildrenBeforeItCopies) {
    Testing::Stage stage(R"(<Node name="row"><Node/></Node>)");
    const Ref<Node> row = stage["row"];
    // The steps build on each other: 0 hides all three children without removing them, 2 wakes two
    // of them, and 4 wakes all three and adds one.
    for (const auto& [asked, children] : {std::pair{3, 3}, {0, 3}, {2, 3}, {4, 4}}) {
        UIUtils::CreatChild(row, asked);
        EXPECT_EQ(row->ChildCount(), children);
        EXPECT_EQ(std::ranges::count_if(row->Children(), [](const auto& child) { return child->IsActive(); }), asked);
    }
}

}  // namespace
}  // namespace VFramework::HotFix
