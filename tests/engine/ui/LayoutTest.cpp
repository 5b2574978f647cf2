/*
 * Checks where layouts put their children and how a looping list recycles its rows. The layout
 * tests build a box from markup, run a rebuild or a few frames and compare positions and sizes.
 * The list tests share a fixture and run once for each direction, measuring rows by their distance
 * from the view's leading edge so that the same numbers hold both ways.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/LoopList.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/Stage.h"
#include "tools/support/Allocations.h"

namespace Engine {
namespace {

using Testing::Stage;

std::vector<Vec2> ChildPlaces(const Ref<Node>& parent) {
    std::vector<Vec2> places;
    for (const auto& child : parent->Children()) places.emplace_back(child->LocalPosition());
    return places;
}

TEST(Layout, PlacesChildrenByItsRule) {
    // Places are centres, measured from the middle of a box that reaches 300 to each side. With a
    // spacing of 20 three children take 340, so the first centre is -170 + 50 = -120. The padding
    // puts 10 at the left and 20 at the bottom: -300 + 10 + 50 = -240 and -300 + 20 + 50 = -230.
    // Spreading gives each child a third of the width. Cells 250 wide fit twice into 600, so the
    // third one starts a new row.
    const std::pair<const char*, std::vector<Vec2>> cases[]{
        {R"(HorizontalLayout spacing="20")", {{-120, 0}, {0, 0}, {120, 0}}},
        {R"(HorizontalLayout align="BottomLeft" padding="10 20 0 0")", {{-240, -230}, {-140, -230}, {-40, -230}}},
        {R"(HorizontalLayout spread="true" reverse="true")", {{200, 0}, {0, 0}, {-200, 0}}},
        {R"(VerticalLayout align="Top" spacing="10")", {{0, 250}, {0, 140}, {0, 30}}},
        {R"(GridLayout cellSize="250 100" align="TopLeft")", {{-175, 250}, {75, 250}, {-175, 150}}},
        {R"(GridLayout columns="2" alignLastRow="true")", {{-50, 50}, {50, 50}, {0, -50}}},
    };
    for (const auto& [rule, places] : cases) {
        Stage stage(fmt::format(R"(<Node name="Box" size="600"><c.{}/>{}</Node>)", rule,
                                R"(<Node size="100"/><Node size="100"/><Node size="100"/>)"));
        stage.Frames();
        EXPECT_EQ(ChildPlaces(stage["Box"]), places) << rule;
    }
}

TEST(Layout, NestedFittersSettleInOneRebuildAndAWrappedTextGetsItsHeight) {
    Stage stage(
        R"(<Node name="Outer" size="300 0"><c.VerticalLayout fill="true" padding="10"/><c.ContentSizeFitter vertical="true"/>
        <Node name="Inner"><c.VerticalLayout spacing="5"/><c.ContentSizeFitter vertical="true"/>
          <Node size="50"/><Node size="50"/><Node size="50" active="false"/>
          <Node size="50"><c.LayoutElement ignoreLayout="true"/></Node></Node>
        <Node name="Words"><c.Text text="words that need several lines here" fontSize="50"/>
          <c.ContentSizeFitter vertical="true"/></Node></Node>)");
    // One call must settle the inner sizes before the outer one. Inner is 300 - 20 = 280 wide and
    // 50 + 5 + 50 = 105 high, as the inactive and the ignored child do not count. Outer adds its
    // padding of 20 and the height of the words.
    Layout::Rebuild(stage["Outer"]);
    EXPECT_EQ(stage["Outer/Inner"]->Size(), Vec2(280, 105));
    EXPECT_GT(stage["Outer/Words"]->Size().y, 140);
    EXPECT_FLOAT_EQ(stage["Outer"]->Size().y, 125 + stage["Outer/Words"]->Size().y);

    stage.Frames(2);
    // The count is taken after two frames of settling, since from then on a scene at rest must not
    // allocate.
    const auto before = Tools::AllocationCount();
    stage.Frames(10);
    EXPECT_EQ(Tools::AllocationCount(), before);
}

TEST(Layout, LeavesAMovedChildAloneUntilTheChildrenChange) {
    Stage stage(
        R"(<Node name="Row"><c.HorizontalLayout/><Node name="A" size="100"/><Node name="B" size="100"/></Node>)");
    stage.Frames();
    const auto child = stage["Row/B"];
    child->SetLocalPosition({7, 7, 0});
    stage.Frames();
    EXPECT_EQ(child->LocalPosition(), Vec3(7, 7, 0));

    child->SetParent(nullptr);  // As a pool takes a cell back and hands it out again within a frame.
    // The child is back under the same parent before a frame has run, so the list of children
    // looks as before, yet the layout must still notice and put B at 50 again.
    child->SetParent(stage["Row"]);
    stage.Frames();
    EXPECT_EQ(child->LocalPosition(), Vec3(50, 0, 0));
}

/// A header of 300 and 99 rows of 100 in a view of 500.
class LoopListTest : public testing::TestWithParam<bool> {
protected:
    LoopListTest() {
        list->bottomToTop = GetParam();
        list->Init(100, [this](LoopList& owner, int index) {
            ++filled;
            return owner.NewItem(index == 0 ? "Header" : "Row");
        });
    }

    /// How far the item's leading edge lies inside the view's.
    float Offset(int index) const {
        const auto node = list->ShownItem(index)->GetNode();
        const float y = stage["List"]->InverseTransformPoint(node->Position()).y;
        // Half the view is 250, so a row of 100 centred at y = 200 gives 250 - 200 - 50 = 0.
        // Bottom to top, y is mirrored first.
        return 250 - (GetParam() ? -y : y) - node->Size().y / 2;
    }

    Stage stage{R"(<Node name="List" size="500"><c.ScrollRect/><c.LoopList margin="50"/>
        <Node name="Viewport" anchor="stretch"><Node name="Content" anchor="stretch">
          <Node name="Header" size="500 300"/><Node name="Row" size="500 100"/></Node></Node></Node>)"};
    // Taken from the stage, which must therefore be declared, and so built, before it.
    Ref<LoopList> list = stage.Get<LoopList>("List");
    int filled = 0;
};

TEST_P(LoopListTest, JumpsToAnIndexButNotBeyondItsEnds) {
    list->MovePanelToItemIndex(50, 235);
    stage.Run(1s);
    EXPECT_NEAR(Offset(50), 235, 0.1);
    // Two rows of 100 come between, so 235 - 200 = 35. Row 40 would lie at -765, far beyond the
    // margin of 50.
    EXPECT_NEAR(Offset(48), 35, 0.1);
    EXPECT_FALSE(list->ShownItem(40));
    EXPECT_TRUE(std::ranges::is_sorted(list->ShownItems(), {}, &LoopListItem::Index));

    // The last row cannot reach the leading edge without a gap after it, so it stops at 500 - 100
    // = 400. Likewise the header stays at 0 although 100 is asked for.
    list->MovePanelToItemIndex(99, 0);
    EXPECT_NEAR(Offset(99), 400, 0.1);
    list->MovePanelToItemIndex(0, 100);
    EXPECT_NEAR(Offset(0), 0, 0.1);
}

TEST_P(LoopListTest, SnapsAtItsSpeedWithAHandfulOfNodes) {
    list->MovePanelToItemIndex(30, 0);
    list->SetSnapTarget(10, 1000);
    stage.Run(1s);
    EXPECT_NEAR(Offset(30), 0, 0.1) << "snapping is off";
    list->SetSnapEnabled(true);
    stage.Run(1s);
    // At 1000 a second, one second covers ten rows of 100, from row 30 to row 20. The longer run
    // then shows that the list stops at its target.
    EXPECT_NEAR(Offset(20), 0, 1);
    stage.Run(3s);
    EXPECT_NEAR(Offset(10), 0, 0.1);
    EXPECT_LE(list->Scroll()->Content()->ChildCount(), 12);
}

TEST_P(LoopListTest, ARefreshFillsEachShownRowOnceOnItsOwnNodeAndADragEndsASnap) {
    list->MovePanelToItemIndex(30, 0);
    const auto shown = list->ShownItems();
    filled = 0;
    list->RefreshAllShownItems();
    EXPECT_EQ(filled, std::ssize(shown));
    EXPECT_EQ(list->ShownItems(), shown);

    int drags = 0;
    list->onBeginDrag.Add([&] { ++drags; });
    list->SetSnapEnabled(true);
    list->SetSnapTarget(90, 100);
    stage.Pull({0, 0}, {0, 100});
    EXPECT_TRUE(list->IsDragging());
    // The finger rests for a second before it lifts. A snap still alive at speed 100 would then
    // move the row by about 100 in the second after the release.
    stage.Run(1s);
    const float held = Offset(31);
    stage.Finger({0, 100}, false);
    stage.Run(1s);
    EXPECT_NEAR(Offset(31), held, 0.1);
    EXPECT_EQ(drags, 1);
}

INSTANTIATE_TEST_SUITE_P(BothWays, LoopListTest, testing::Bool());

}  // namespace
}  // namespace Engine
