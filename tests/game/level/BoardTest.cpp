/*
 * Checks the board's two static helpers. Grid turns level shapes into balloons, places them and
 * deals group ids. Tree maps cells to balloons and searches it for one to fill a hole. The map is
 * shared state: BuildMapTree has to come first, and a balloon made afterwards enters itself into
 * the cells it covers. Balloons take column, row and layer, while GetNode takes the row before the
 * column.
 */
#include "game/level/board/BalloonGameMapHelper.h"
#include "game/level/board/BalloonMapTreeHelper.h"
#include "tests/game/level/LevelTest.h"

namespace HotFix {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Grid = BalloonGameMapHelper;
using Tree = BalloonMapTreeHelper;

class Board : public ::testing::Test {
protected:
    // Columns 4, 12, 20 and so on, eight apart, all in one row.
    static BalloonList Row(int count, int layer = 1) {
        BalloonList balloons;
        for (int i = 0; i < count; ++i) balloons.push_back(Make<Balloon>(4 + 8 * i, 36, layer));
        return balloons;
    }
    static IntList Groups(const BalloonList& balloons) {
        IntList groups;
        for (const auto& balloon : balloons) groups.push_back(balloon->GroupId);
        return groups;
    }

    ::Testing::TestApp app;
};

TEST_F(Board, CellsAreCentredOnTheAnchorRoot) {
    EXPECT_LT(glm::distance(Grid::GetLocalPosition(0, 0, 1, 1, false), Vec3(-4.8543682, -7.3862014, 0.20226535)), 1e-5);
    // Column 32 and row 36 are the middle of a board of 64 by 72, so X and Y are 0.
    EXPECT_LT(glm::distance(Grid::GetLocalPosition(32, 36, 3, 4, true), Vec3(0, 0, 2.f / 3)), 1e-5);
}

TEST_F(Board, ABalloonIsInsideOnlyWhenAllSixScansFindAnother) {
    struct Case {
        BalloonConfig right, front;
        bool outside;
    };
    const BalloonConfig centre{.Row = 36, .Col = 32};
    // The neighbour on the right counts in rows 33 to 43 but not in 32 or 44, and at column 62 but
    // not 63. The one in front still counts when shifted to column 28, but not to 36.
    for (const auto& [right, front, outside] :
         std::vector<Case>{{{.Row = 36, .Col = 40}, centre, false},
                           {{.Row = 43, .Col = 40}, centre, false},
                           {{.Row = 33, .Col = 62}, centre, false},
                           {{.Row = 44, .Col = 40}, centre, true},
                           {{.Row = 32, .Col = 40}, centre, true},
                           {{.Row = 36, .Col = 63}, centre, true},
                           {{.Row = 36, .Col = 40}, {.Row = 36, .Col = 28}, false},
                           {{.Row = 36, .Col = 40}, {.Row = 36, .Col = 36}, true}}) {
        LevelConfig shape;
        shape.Layers[3] = {front};
        shape.Layers[2] = {centre, right, {.Row = 36, .Col = 24}, {.Row = 44, .Col = 32}, {.Row = 28, .Col = 32}};
        shape.Layers[1] = {centre};
        const BalloonList board = Grid::BuildOverlap(shape);
        // The list starts with the single balloon of layer 1, so index 1 is the centre of layer 2,
        // the one being tested.
        EXPECT_EQ(board[1]->IsOutSideBalloon, outside) << ToJsonText(right) << ToJsonText(front);
        // The first and last balloons are alone in their layers, so their sideways scans find
        // nothing.
        EXPECT_TRUE(board.front()->Z == 1 && board.front()->IsOutSideBalloon && board.back()->IsOutSideBalloon);
    }
}

TEST_F(Board, FixedKindsComeFirstAndNoKindTwice) {
    // Kind 2 is both fixed and unlocked but appears once. Nine are asked for and four come back,
    // as there are no more distinct kinds.
    const IntList kinds = Grid::GetUnlockBalloonTypes({7, 2}, {1, 2, 3}, 9);
    EXPECT_THAT(kinds, UnorderedElementsAre(1, 2, 3, 7));
    EXPECT_THAT(IntList(kinds.begin(), kinds.begin() + 2), UnorderedElementsAre(2, 7));
    EXPECT_EQ(Grid::GetUnlockBalloonTypes({}, {1, 2, 3}, 2).size(), 2);
}

TEST_F(Board, TheDealFollowsItsSeed) {
    const GroupTable table{{1, 3}, {2, 2}, {3, 1}};
    // A count of 1 in the table means one triple, so two groups make six ids.
    EXPECT_THAT(Grid::GetBalloonIds({{2, 1}, {1, 1}}, 5, 1), ElementsAre(2, 2, 2, 1, 1, 1));
    // Worked out apart from the game, from the generator's definition.
    EXPECT_THAT(Grid::GetBalloonIds(table, 42, 2), ElementsAre(1, 2, 3, 1, 1, 1, 2, 1, 2, 3, 3, 1, 2, 1, 1, 2, 1, 2));
}

TEST_F(Board, PresetGroupsKeepTheirPlacesAndSurplusBalloonsStayUndealt) {
    const BalloonList board = Row(8);
    board[1]->GroupId = 2;
    board[2]->GroupId = 9;
    Grid::SetIds(board, {{1, 1}, {2, 1}}, 0, 1);
    // The table yields three 1s and three 2s. The preset 2 uses up one of them, while the preset 9
    // is not in the table and uses none. Five ids remain for six open places, so the last stays 0.
    EXPECT_THAT(Groups(board), ElementsAre(1, 2, 9, 1, 1, 2, 2, 0));
}

TEST_F(Board, LayerMixingKeepsTriplesNearEachOther) {
    const BalloonList single = Row(7);
    Grid::SetIds(single, 3, 50, 1);
    // Seven balloons in three groups make two triples, and the one left over starts the third.
    EXPECT_THAT(Groups(single), UnorderedElementsAre(1, 1, 1, 2, 2, 2, 3));

    const BalloonList near = Row(6, 1), far = Row(6, 2);
    BalloonList board = near;
    board.insert(board.end(), far.begin(), far.end());
    Grid::SetIds(board, 4, 0, 1);
    // Without mixing, layer 2 takes groups 1 and 2 whole although its balloons come last in the
    // list, so the deal starts from the higher layer.
    EXPECT_THAT(Groups(far), UnorderedElementsAre(1, 1, 1, 2, 2, 2));
    Grid::SetIds(board, 4, 50, 1);
    EXPECT_THAT(Groups({far.begin(), far.begin() + 3}), ElementsAre(1, 1, 1));
    // With mixing, a triple can be spread over both layers: a 2 has moved to layer 1.
    EXPECT_THAT(Groups(near), ::testing::Contains(2));
}

TEST_F(Board, FreeingABalloonClearsItsWholeFootprint) {
    Tree::BuildMapTree(72, 64, 1, false);
    // The two overlap, and the later one takes over the shared cells.
    const auto first = Make<Balloon>(2, 36, 1), second = Make<Balloon>(6, 36, 1);
    EXPECT_EQ(Tree::GetNode(36, 1, 1)->Balloon, first);
    EXPECT_EQ(Tree::GetNode(40, 5, 1)->Balloon, second);
    EXPECT_FALSE(Tree::GetNode(35, 63, 1)->Balloon) << "a footprint does not wrap round the edge";
    Tree::RemoveBalloonFromNode(first);
    // Removing the first empties shared cells too, even those the second had taken over. Column 6
    // lies outside the first's footprint and keeps its balloon.
    EXPECT_FALSE(Tree::GetNode(40, 5, 1)->Balloon);
    EXPECT_EQ(Tree::GetNode(40, 6, 1)->Balloon, second);
}

TEST_F(Board, TheFourSearchesFindWhoFillsAHole) {
    Tree::BuildMapTree(72, 64, 5, false);
    const auto hole = Make<Balloon>(24, 28, 1);
    EXPECT_FALSE(Tree::FindNearestNodeBySameLayer(hole));

    const auto inner = Make<Balloon>(32, 28, 1), behind = Make<Balloon>(24, 28, 5);
    // Eight columns count as much as four layers, and on a tie the neighbour in the row wins.
    EXPECT_EQ(Tree::FindNearestNodeAtSameRow(hole).Balloon, inner) << "both are four steps away";
    Tree::RemoveBalloonFromNode(behind);
    EXPECT_FALSE(Tree::FindNearestNodeByRow(hole)) << "the only candidate is nearer to the centre";
    const auto outer = Make<Balloon>(8, 28, 1), farEnd = Make<Balloon>(56, 28, 1);
    // Both new balloons are 24 columns from the centre, but outer is 16 from the hole and farEnd
    // 32.
    EXPECT_EQ(Tree::FindNearestNodeByRow(hole), outer);
    // One layer closer makes three steps against four, so the balloon behind now wins. This call
    // also puts it back on the map after its removal above.
    behind->ChangeShiftShape(24, 28, 4);
    EXPECT_EQ(Tree::FindNearestNodeAtSameRow(hole).Direction, Direction::Front);

    const auto above = Make<Balloon>(24, 60, 1), below = Make<Balloon>(24, 12, 1);
    // In the hole's column one lies 32 rows above and the other 16 below, and the two searches
    // over the layer answer differently.
    EXPECT_EQ(Tree::FindNearestNodeAtSameLayer(hole), above);
    EXPECT_EQ(Tree::FindNearestNodeBySameLayer(hole), below);
    EXPECT_FALSE(Tree::FindNearestNodeBySameLayer(above));
}

}  // namespace
}  // namespace HotFix
