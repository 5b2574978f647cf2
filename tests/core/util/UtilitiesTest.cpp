/*
 * Pins the exact results of small helpers for random numbers, strings, bytes, keyed lists,
 * geometry and curved motion. The tests share only a matcher for nearly equal vectors, and those
 * that log errors or move nodes create their own app.
 */
#include "core/util/ByteUtil.h"
#include "core/util/DictionaryList.h"
#include "core/util/MotionExtensions.h"
#include "core/util/SeededRandom.h"
#include "core/util/StringExtensions.h"
#include "core/util/Vector3MathUtils.h"
#include "tests/support/TestApp.h"

namespace VFramework::Core {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST(SeededRandom, GivesTheSubtractiveGeneratorsSequence) {
    const std::pair<int, IntList> cases[]{
        {0, {726243, 817325, 972887}},
        {42, {668106, 140907, 888000}},
        {-42, {668106, 140907, 888000}},
        {2'000'000'000, {104509, 997444, 938751}},  // seeding wraps round the int range
    };
    // Seeds 42 and -42 give one sequence, so the sign is ignored. The 200th draw is compared too,
    // because draws feed on earlier ones and a slip in the internal state may show late.
    for (const auto& [seed, expected] : cases) {
        SeededRandom random(seed);
        IntList draws;
        for (int i = 0; i < 200; ++i) draws.push_back(random.Next(1'000'000));
        EXPECT_EQ((IntList{draws[0], draws[1], draws[199]}), expected) << "seed " << seed;
    }
}

TEST(StringExtensions, SplitKeepingEmptyPiecesAndReadZeroAsNoValue) {
    using namespace StringExtensions;
    // An empty piece and 3x both become 0, while blanks around -3 are ignored.
    EXPECT_EQ(ToListInt("1,,3x, -3 ", ','), (IntList{1, 0, 0, -3}));
    EXPECT_EQ(ToListFloat("1.5|x", '|'), (FloatList{1.5f, 0}));
    // The bare text 0 means no list, while 00 is a list holding a zero.
    EXPECT_EQ(ToListInt("0", ','), std::nullopt);
    EXPECT_EQ(ToListInt("00", ','), IntList{0});
    EXPECT_THAT(ToList("a||", '|'), ElementsAre("a", "", ""));
    EXPECT_THAT(ToList("0", '0'), ElementsAre("0"));
}

TEST(ByteUtil, ReadsLittleEndianAndRefusesToOverrun) {
    const std::vector<uint8_t> bytes{0xfe, 0xff, 0xff, 0xff, 0x34, 0x92, 'a', 'b', 0, 0};
    // Moved on by each read: 4 after the int, 6 after the short and 10, the end, after the text,
    // whose trailing zeros are dropped.
    int at = 0;
    EXPECT_EQ(ByteUtil::ReadSignedInt(bytes, at), -2);
    EXPECT_EQ(ByteUtil::ReadUnsignedShort(bytes, at), 0x9234);
    EXPECT_EQ(ByteUtil::ReadUTFByte(bytes, 4, at), "ab");
    EXPECT_THROW(ByteUtil::ReadUTFByte(bytes, 1, at), std::out_of_range);
}

TEST(DictionaryList, AKeyAddedTwiceIsOverwrittenWithAnError) {
    Testing::TestApp app;
    DictionaryList<std::string, int> map;
    map.Add("a", 1);
    map.Add("a", 2);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("添加了相同key:a,2数据将会被覆盖"));
    EXPECT_EQ(map.GetValue("a"), 2);
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    EXPECT_EQ(map.GetValue("a"), 0);
}

TEST(Vector3MathUtils, ShapesFollowTheHeading) {
    using namespace Vector3MathUtils;
    const Quat east = Euler(0, 90, 0);
    const auto corners = GetRectPoints(east, 2, 5);
    // Heading east is +x, so the width of 2 spreads over z from 1 to -1 and the length of 5 runs
    // along x.
    EXPECT_THAT(corners, ElementsAre(IsNear(Vec3(0, 0, 1)), IsNear(Vec3(0, 0, -1)), IsNear(Vec3(5, 0, -1)),
                                     IsNear(Vec3(5, 0, 1))));
    EXPECT_TRUE(IsInPoints({4, 9, 0.9f}, corners));
    EXPECT_FALSE(IsInPoints({6, 0, 0}, corners));
    EXPECT_TRUE(IsInRect(Vec3(0), east, {1.9f, 0, 0.9f}, 2));
    EXPECT_FALSE(IsInRect(Vec3(0), east, {-0.1f, 0, 0}, 2));
    EXPECT_FALSE(IsInRect(Vec3(0), east, {1, 0, 1.1f}, 2));
    // This edge lies 90 degrees from east, at +z, and keeps the centre's height of 7.
    EXPECT_THAT(GetSectorPoints(east, {0, 7, 0}, 2, 180)[2], IsNear(Vec3(0, 7, 2)));
    // Looking up is a negative pitch, so 45 degrees up reads 315; west is 270.
    EXPECT_THAT(GetEulerAngles(Vec3(0), {-1, 1, 0}), IsNear(Vec3(315, 270, 0)));
    // (1, 1) lies on the slanted edge and counts as inside for either winding.
    EXPECT_TRUE(IsInTriangle(0, 0, 2, 0, 0, 2, 1, 1));
    EXPECT_TRUE(IsInTriangle(0, 0, 0, 2, 2, 0, 1, 1));
}

TEST(MotionExtensions, AFlightSurvivesItsNodesTweensButNotItsNode) {
    Testing::TestApp app;
    const auto node = Node::Create("flier");
    const auto doomed = Node::Create("doomed");
    MotionExtensions::DoBezier(node, Vec3(0), {0, 4, 0}, {4, 0, 0}, 1s).SetEase(Ease::Linear);
    const Tween lost = MotionExtensions::DoBezierScale(doomed, 1s, Vec3(0), Vec3(1), Vec3(2), Vec3(3));
    node->KillTweens();
    Destroy(doomed);
    app.Frames(30);
    // Halfway, 0.25 x (0, 0, 0) + 0.5 x (0, 4, 0) + 0.25 x (4, 0, 0) = (1, 2, 0), so KillTweens
    // did not stop the flight.
    EXPECT_THAT(node->Position(), IsNear(Vec3(1, 2, 0)));
    EXPECT_FALSE(lost.IsActive());
    app.Run(1s);
    EXPECT_EQ(node->Position(), Vec3(4, 0, 0));
}

}  // namespace
}  // namespace VFramework::Core
