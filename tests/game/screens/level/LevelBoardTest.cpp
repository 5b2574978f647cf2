// The board on screen: touching it, fitting it, and closing its gaps.
#include "engine/render/Camera.h"
#include "game/screens/level/BalloonGameEvent.h"
#include "game/screens/level/LevelScene.h"
#include "game/screens/level/SlotRow.h"
#include "shell/visual/Outline3D.h"
#include "tests/game/screens/level/LevelWindowTest.h"
#include "tests/support/Pointer.h"

namespace HotFix {
namespace {

class LevelBoard : public LevelWindowTest {
protected:
    Vec2 OnScreen(Vec3 point) const { return window->Scene().Camera3D()->WorldToScreenPoint(point); }
    Rect AreaOf(const char* path) const { return RectUtility::ScreenRect(*window->Root->Require(path)); }
    long Outlined() const {
        return std::ranges::count_if(Game().Layers, [](const Ref<Balloon>& balloon) {
            return balloon->View()->GetComponent<Shell::Outline3D>()->IsEnabled();
        });
    }

    /// Every balloon lies, with its whole body, between the screen's sides, the top bar and the bar.
    void ExpectBoardClearOfControls() const {
        // The two y values are the facing edges of the slot bar and the progress display, so the
        // room is what lies between them.
        const Rect room = Rect::FromCorners({0, AreaOf("Content/SlotContent/uiSlotPositions").Max().y},
                                            {Screen::Width(), AreaOf("uiSafeArea/uiTop/uiSteps/Progress").y});
        for (const Ref<Balloon>& balloon : Game().Layers) {
            // Half the body is 0.6 by 0.8 units before scaling, so at a world scale of 0.5 it is
            // 0.3 by 0.4. Testing the two opposite corners covers the whole rectangle.
            const Vec3 half = Vec3(0.6f, 0.8f, 0) * balloon->View()->WorldScale();
            const Vec3 centre = balloon->ViewPosition();
            ASSERT_TRUE(room.Contains(OnScreen(centre - half)) && room.Contains(OnScreen(centre + half)))
                << "level " << Game().Level;
        }
    }
};

TEST_F(LevelBoard, APressLightsABalloonAndOnlyAReleaseNearItTaps) {
    Start();
    const Vec2 point = OnScreen(Game().Layers.front()->ViewPosition());
    // The pointer stays down here, and the stroke below continues it and lets go 25 pixels further
    // on.
    Input::FeedPointer(point, true);
    app.Frames();
    EXPECT_EQ(Outlined(), 1);

    const Ref<Node> board = Game().Layers.front()->Anchor->Parent();
    const Quat before = board->Rotation();
    Testing::Stroke(app, {point + Vec2(25, 0)});
    EXPECT_EQ(Outlined(), 0);
    EXPECT_EQ(Game().GetSlotCount(), 0);
    // Multiplying by the inverse of the earlier rotation leaves just the turn made by the stroke,
    // whose angle is 25 times the rotation speed, in degrees.
    EXPECT_NEAR(glm::degrees(glm::angle(board->Rotation() * glm::inverse(before))),
                25 * window->Input().RotationSpeed(), 0.1f);

    // The path leads 40 pixels away and ends 5 from the start, so it still taps: the place of
    // release decides, not the distance travelled.
    Testing::Stroke(app, {point, point + Vec2(40, 0), point + Vec2(5, 0)});
    EXPECT_EQ(Game().GetSlotCount(), 1);
}

TEST_F(LevelBoard, AnIdlePlayerGetsAHintOnlyOnTheFirstLevels) {
    Start(4);
    // Nothing shows after 5.8 seconds and the hint is there by 6.2, so it comes at about six
    // seconds without a touch.
    app.Run(5800ms);
    EXPECT_EQ(Outlined(), 0);
    app.Run(400ms);
    EXPECT_GT(Outlined(), 0);
    Testing::Stroke(app, {OnScreen(Game().Layers.front()->ViewPosition())});
    EXPECT_EQ(Outlined(), 0);

    window->OnQuitGame(true);
    Start(kPlainLevel);
    app.Run(8s);
    EXPECT_EQ(Outlined(), 0);
}

TEST_F(LevelBoard, GapsCloseWithoutTwoBalloonsSharingAPlace) {
    for (const int type : {1, 2, 3, 4}) {
        Start();
        Game().ShiftShaperType = type;
        // Keyed by the balloon itself, since popped ones leave the layers; the survivors are later
        // looked up for their old place.
        std::map<Balloon*, Vec3> places;
        for (const Ref<Balloon>& balloon : Game().Layers) places[balloon.Get()] = balloon->Anchor->LocalPosition();
        for (int i = 0; i < 4; ++i) {
            PopTriple();
            app.Run(1s);
        }
        int moved = 0;
        std::set<std::tuple<int, int, int>> cells;
        for (const Ref<Balloon>& balloon : Game().Layers) {
            moved += places.at(balloon.Get()) != balloon->Anchor->LocalPosition();
            // The anchor has to stand where the balloon's cell says, and the set below refuses a
            // cell that is already taken.
            EXPECT_EQ(balloon->Anchor->LocalPosition(), Game().GetLocalPosition(*balloon)) << type;
            EXPECT_TRUE(cells.emplace(balloon->X, balloon->Y, balloon->Z).second) << type;
        }
        EXPECT_GT(moved, 0) << type;
        window->OnQuitGame(true);
    }
}

TEST_F(LevelBoard, ABoardThatChangesShapeStaysInViewAndInPlay) {
    Start(30);
    const std::string firstShape = Game().ShapeConfigId;
    // The first key is the number of balloons left at which the shape changes, so popping stops
    // right there.
    PopUntilLeft(Game().DictShapeLevel.Keys().at(0));
    app.Run(1s);
    EXPECT_NE(Game().ShapeConfigId, firstShape);
    EXPECT_EQ(Game().Status, GameStatus::Playing);
    EXPECT_TRUE(std::ranges::none_of(Game().Layers, &Balloon::IsMoving));
    ExpectBoardClearOfControls();
}

class LevelBoardOnScreens : public LevelBoard, public testing::WithParamInterface<std::pair<int, int>> {
    void Boot() override {
        // The size has to be set before the base class boots, so that the layout is built for this
        // screen from the start.
        Screen::SetSize(GetParam().first, GetParam().second);
        LevelBoard::Boot();
    }
};

TEST_P(LevelBoardOnScreens, TheBarLiesInItsPlaceAndTheBoardClearOfTheControls) {
    for (const int level : {4, 8, 10, 15, 20, 25, 31, 38, 44, 50}) {
        Start(level);
        ExpectBoardClearOfControls();
        window->OnQuitGame(true);
    }
    const Rect bar = AreaOf("Content/SlotContent/uiSlotPositions");
    // Places 0 and 6 are the ends of the bar; on a bar 500 wide their distance has to exceed 400.
    const Vec2 first = OnScreen(window->Slots().GetToPosition(0)), last = OnScreen(window->Slots().GetToPosition(6));
    EXPECT_TRUE(bar.Contains(first) && bar.Contains(last));
    EXPECT_GT(last.x - first.x, bar.width * 0.8f);
}

INSTANTIATE_TEST_SUITE_P(, LevelBoardOnScreens,
                         testing::Values(std::pair(540, 960), std::pair(540, 1200), std::pair(768, 1024)));

}  // namespace
}  // namespace HotFix
