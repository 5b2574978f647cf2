/*
 * Plays the same small figure through three players, Animator, Animation and Skeleton, and checks
 * the pose of its nodes at chosen moments. Figure builds the template with the player's name put
 * in, and a Stage loads it and runs time forward, so each expected number follows from the keys in
 * that template. The last test needs no Stage: it parses faulty clips and expects an exception
 * that names the fault.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "tests/support/Stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Stage;

// The `move` track counts from where the node rests, while the `x` track sets the position itself:
// Arm rests at 10 20, so `move` ends at y 120 but `x` starts at 0, not 10.
std::string Figure(std::string_view player) {
    return fmt::format(R"(<Node name="Figure"><c.{0}>
          <Clip name="rise" ease="Linear" next="hover">
            <Track path="Arm" move="0: 0 0, 1: 0 100" alpha="0.5: 1, 1: 0 InQuad"/>
            <Event at="0" name="begun"/><Event at="0.75" name="late"/></Clip>
          <Clip name="hover" length="1" loop="true" ease="Linear"><Track path="Arm" scale="1, 3, 1"/></Clip>
          <Clip name="slide" ease="Linear"><Track path="Arm" x="0: 0, 2: 200"/><Track path="Spark" active="0: false, 1: true"/></Clip>
        </c.{0}>
        <Node name="Arm" pos="10 20"><c.Image/></Node><Node name="Spark" active="false"/></Node>)",
                       player);
}

TEST(Animator, PlaysAStateIntoTheNextAndPutsItsNodesBackWhenDisabled) {
    Stage stage(Figure("Animator"));
    const auto animator = stage.Get<Animator>("Figure");
    const auto arm = stage["Figure/Arm"];
    std::vector<std::string> heard;
    animator->onEvent.Add([&](const std::string& name) { heard.push_back(name); });
    animator->onComplete.Add([&](const std::string& clip) { heard.push_back(clip + " over"); });

    animator->Play("rise");
    stage.Run(750ms);
    // Three quarters of the way, y is 20 + 75. Alpha is halfway between its keys at 0.5 and 1,
    // where InQuad gives 0.25, so it has fallen from 1 to 0.75.
    EXPECT_NEAR(arm->AnchoredPosition().y, 95, 0.01);
    EXPECT_NEAR(arm->GetComponent<Image>()->color.a, 0.75, 0.001);
    stage.Run(1750ms);
    // At 2.5 s "rise" has ended after one second and "hover" has finished its first loop, which
    // also reports completion. Its second loop is halfway, at the middle value 3, and y keeps what
    // "rise" left.
    EXPECT_THAT(heard, ElementsAre("begun", "late", "rise over", "hover over"));
    EXPECT_NEAR(arm->AnchoredPosition().y, 120, 0.01);
    EXPECT_NEAR(arm->LocalScale().x, 3, 0.1);

    animator->SetEnabled(false);
    EXPECT_NEAR(arm->AnchoredPosition().y, 20, 0.01);
    EXPECT_EQ(arm->LocalScale(), Vec3(1));
    EXPECT_EQ(arm->GetComponent<Image>()->color.a, 1);
}

TEST(Animation, RunsBackwardsAndACloneMovesOnlyItsOwnNodes) {
    Stage stage(Figure("Animation"));
    const auto animation = stage.Get<Animation>("Figure");
    animation->Play("slide", 1, -1);
    // Spark is shown before any frame has run, so Play poses the figure at once, here at the end
    // of the clip.
    EXPECT_TRUE(stage["Figure/Spark"]->IsActive());
    const auto clone = stage["Figure"]->Clone(stage[""]);
    stage.Run(3s);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(stage["Figure/Arm"]->AnchoredPosition(), Vec2(0, 20));
    EXPECT_FALSE(stage["Figure/Spark"]->IsActive());
    // The clone was taken with Arm at the slide's end, and stays at 200 though the original has
    // run back to 0.
    EXPECT_EQ(clone->Find("Arm")->AnchoredPosition().x, 200);
}

TEST(Skeleton, PlaysTracksTogetherAtItsTimeScaleAndMixesOut) {
    Stage stage(Figure("Skeleton"));
    const auto skeleton = stage.Get<Skeleton>("Figure");
    const auto arm = stage["Figure/Arm"];
    skeleton->timeScale = 2;
    skeleton->SetAnimation(0, "slide", false);
    skeleton->SetAnimation(1, "hover", true);
    stage.Run(250ms);
    // At time scale 2, 250 ms is half a second of the clip: a quarter of the way to 200, and the
    // middle of "hover".
    EXPECT_NEAR(arm->AnchoredPosition().x, 50, 0.01);
    EXPECT_NEAR(arm->LocalScale().x, 3, 0.01);

    skeleton->SetEmptyAnimation(0, 1);
    stage.Run(250ms);
    // The mix also runs at double speed, so it is half done: halfway from 50, where the slide was
    // left, to the resting 10.
    EXPECT_NEAR(arm->AnchoredPosition().x, 30, 0.01);
    stage.Run(1s);
    EXPECT_EQ(arm->AnchoredPosition().x, 10);
    EXPECT_TRUE(skeleton->IsPlaying(1));

    skeleton->SetAnimation(0, "missing", false);
    // An unknown clip asked for while playing is logged, whereas an unknown `next` in a template
    // throws when parsed.
    EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("Figure has no clip \"missing\"")));
}

TEST(Clip, FaultsInATemplateAreNamed) {
    const Testing::TestApp app;
    // Values without times, as in "0, 1", are spread over the clip's length, so they need one;
    // "hover" gives its own.
    const std::pair<const char*, const char*> cases[]{
        {R"(<Clip><Track wobble="0: 1"/></Clip>)", "wobble"},
        {R"(<Clip><Track x="1: 0, 0: 1"/></Clip>)", "rising time"},
        {R"(<Clip><Track x="0, 1"/></Clip>)", "length"},
        {R"(<Clip><Track x="0: 0, 1: 1 Jerky"/></Clip>)", "Jerky"},
        {R"(<Clip><Track path="A" frame="0: 2"/></Clip>)", "sprites"},
        {R"(<Clip next="nowhere"/>)", "nowhere"},
    };
    for (const auto& [clip, message] : cases) {
        const auto parse = [&] { Template::Parse(fmt::format("<Node><c.Animator>{}</c.Animator></Node>", clip)); };
        EXPECT_THAT(parse, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Engine
