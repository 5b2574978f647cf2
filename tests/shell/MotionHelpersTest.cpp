/*
 * Checks the small helpers for weighted choice, shuffling, time and reward texts, curves and
 * thrown motion against values that can be worked out by hand. Tests that need a clock, random
 * numbers or logged errors create a TestApp first.
 */
#include "engine/scene/Node.h"
#include "shell/motion/BezierUtils.h"
#include "shell/motion/Parabola.h"
#include "shell/motion/UExtentions.h"
#include "tests/support/TestApp.h"

namespace Shell {
namespace {

TEST(UExtentions, SelectDrawsByWeight) {
    Testing::TestApp app;
    std::map<int, int> wins;
    // Weights 1 and 3 give key 2 a quarter of the draws, about 500 of 2000; key 1 with weight 0
    // must never win.
    for (int draw = 0; draw < 2000; ++draw) ++wins[UExtentions::Select({{1, 0}, {2, 1}, {3, 3}})];
    EXPECT_EQ(wins[2] + wins[3], 2000);
    EXPECT_NEAR(wins[2], 500, 80);
    EXPECT_EQ(UExtentions::Select({}), -1);
    EXPECT_EQ(UExtentions::Select({{1, 0}}), -1);
}

TEST(UExtentions, ShufflesRepeatFromTheirSeed) {
    Testing::TestApp app;  // its clock stands at millisecond 0, and seed 0 draws 0.726, 0.817, 0.768, 0.558, 0.206
    IntList list{1, 2, 3, 4, 5};
    // Fits taking items out one by one: int(0.726 * 5) = 3 takes the 4, then int(0.817 * 4) = 3
    // takes the 5 from the remaining 1, 2, 3, 5.
    EXPECT_EQ(UExtentions::Random(list), (IntList{4, 5, 3, 2, 1}));
    // Fits swapping from the end with the same draws: index 4 trades places with int(0.726 * 5) =
    // 3, and the later swaps hit their own index.
    EXPECT_EQ(UExtentions::Shuffle(list), (IntList{1, 2, 3, 5, 4}));
    EXPECT_EQ(UExtentions::RandomOne(IntList()), 0);
}

TEST(UExtentions, ReadsAndWritesTexts) {
    Testing::TestApp app;
    EXPECT_EQ(UExtentions::FormatSecond(65), "01:05");
    // Drops the 999 ms, and the 6000 s left stay 100 minutes instead of turning into hours.
    EXPECT_EQ(UExtentions::FormatMilliSecond(6'000'999), "100:00");
    // Malformed entries are logged and skipped, and a repeated key takes its last value, so 2|6
    // replaces 2|5.
    EXPECT_EQ(UExtentions::ToDic("2|5,1|x,3,1|7,2|6"), (OrderedMap<int, int>{{2, 6}, {1, 7}}));
    EXPECT_EQ(app.TakeErrors(), (StringList{"reward config error, 1|x", "reward config error, 3"}));
}

TEST(BezierUtils, AnyOrderAgreesWithTheFixedFormulas) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 5, 0}, {4, -2, 1}, {6, 6, 6}};
    const Vec3 cubic = BezierUtils::CalculateThreePowerBezierPoint(0.3f, points[0], points[1], points[2], points[3]);
    EXPECT_LT(glm::distance(BezierUtils::Bezier(points, 0.3f), cubic), 1e-5f);
    EXPECT_EQ(BezierUtils::Bezier(points, 1), points[3]);
    EXPECT_EQ(BezierUtils::Bezier(std::span(points).last(1), 0.4f), points[3]);
    EXPECT_EQ(BezierUtils::Bezier({}, 0.4f), Vec3(0));
}

TEST(Parabola, RisesAndComesDownOnItsTarget) {
    Testing::TestApp app;
    const auto dart = Node::Create("dart");
    int arrivals = 0;
    dart->AddComponent<Parabola>()->StartMove({10, 0, 0}, [&] { ++arrivals; });
    app.Run(0.5f);
    // Halfway through a one-second flight the height is 4.9 * 0.5 - 4.9 * 0.25 = 1.225.
    EXPECT_NEAR(dart->Position().y, 9.8 / 8, 0.1);
    EXPECT_EQ(arrivals, 0);
    app.Run(1s);
    // The callback runs more than once after landing, so a caller must cope with repeats.
    EXPECT_GT(arrivals, 1);
}

}  // namespace
}  // namespace Shell
