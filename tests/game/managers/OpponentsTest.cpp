/*
 * Checks how the computer-run opponents score over time and how groups of them are created, pushed
 * and saved. Scores are worked out from the hour that is passed in, so most checks need neither
 * frames nor a moving clock.
 */
#include "game/managers/opponents/AIMgr.h"
#include "tests/game/managers/ManagersTest.h"

namespace HotFix {

namespace {

using Opponents = ManagersTest;
using enum AIMgr::GroupType;

TEST_F(Opponents, EarnEachShareInTheHalfHourAfterAnActiveHour) {
    Start(1);
    DB::AI().SetAiData(1, {.Token = 1, .ActTimePoints = {3, 10}, .MaxScore = 100});
    DB::AI().GroupData.Set("Test", {"Test", {1}});
    // Two active hours split 100 points into shares of 50, each earned evenly over half an hour.
    // At 3.25 half of the first is in, and at 10.1 a fifth of the second, which makes 60.
    for (const auto& [hour, score] : {std::pair{2.0f, 0}, {3.25f, 25}, {4, 50}, {10.1f, 60}, {10.5f, 100}, {99, 100}}) {
        EXPECT_NEAR(GlobalMgr::AIMgr().GetAIInfo(AIMgr::GroupType::Test, hour).at(0).Score, score, 0.01) << hour;
    }
    EXPECT_THAT(GlobalMgr::AIMgr().GetAIInfo(AIMgr::GroupType::Test, 2, true), IsEmpty());
}

TEST_F(Opponents, AreActiveOnceASlotAndOnTheDotInAPartDay) {
    const auto within = [](float first, float last) { return testing::AllOf(testing::Ge(first), testing::Le(last)); };
    // Three points a day make slots of 8 hours. The full day draws an hour inside each slot, while
    // the part day takes the slot starts 24, 32 and 40, even past hour 30.
    EXPECT_THAT(AIMgr::GetActivityTimePoints(30, {3, 3}),
                ElementsAre(within(0, 7), within(8, 15), within(16, 23), 24, 32, 40));
}

TEST_F(Opponents, PushesReachDistinctOpponentsAndSurviveARestartWithTheirTokens) {
    Start(1);
    GlobalMgr::AIMgr().CreateAIGroup(Gold, 48, 100);
    const size_t saved = DB::AI().AiData().size();
    // Creating the same group again must reuse or replace its opponents, not add to the save.
    GlobalMgr::AIMgr().CreateAIGroup(Gold, 48, 100);
    EXPECT_EQ(DB::AI().AiData().size(), saved);

    GlobalMgr::AIMgr().RandomAddScore(Gold, 0.3f, 1, 1);
    const int64_t token = GlobalMgr::AIMgr().GetAIInfo(Gold, 0).back().Id;
    Restart();
    const auto group = GlobalMgr::AIMgr().GetAIInfo(Gold, 0);
    ASSERT_THAT(group, SizeIs(100));
    EXPECT_EQ(group.back().Id, token);
    // A share of 0.3 reaches 30 of 100. An opponent pushed twice would have more than 1 and make
    // this count too low.
    EXPECT_EQ(std::ranges::count(group, 1.0f, &AIMgr::PlayerAIInfo::ExtScore), 30);
}

}  // namespace

}  // namespace HotFix
