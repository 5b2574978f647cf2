/*
 * Plays a looping clip through the helpers and checks that the completion callback runs once, and
 * that stopping puts the speed back to 1.
 */
#include "framework/extensions/SkeletonExtend.h"

#include "tests/support/Stage.h"

namespace VFramework::HotFix {
namespace {

TEST(SkeletonExtend, ACompletionCallbackRunsOnceAndStoppingResetsTheSpeed) {
    Testing::Stage stage(R"(<Node name="Coin"><c.Skeleton><Clip name="turn" length="1"/></c.Skeleton></Node>)");
    EXPECT_FALSE(SkeletonExtend::PlayAnimation(nullptr, 0, "turn", true));

    const auto coin = SkeletonExtend::PlayAnimation(stage.Get<Skeleton>("Coin"), 0, "turn", true, 2);
    std::vector<std::string> completed;
    SkeletonExtend::OnCompleteAnimation(coin, [&](const std::string& name) { completed.push_back(name); });
    // At double speed the clip of one second ends every 500ms, so 600ms hold one end. The 2s that
    // follow hold more, but the callback must not run again.
    stage.Run(600ms);
    EXPECT_EQ(completed.size(), 1);
    stage.Run(2s);
    EXPECT_THAT(completed, testing::ElementsAre("turn"));

    SkeletonExtend::StopAnimation(coin, 0);
    EXPECT_FALSE(coin->IsPlaying());
    EXPECT_EQ(coin->timeScale, 1);
}

}  // namespace
}  // namespace VFramework::HotFix
