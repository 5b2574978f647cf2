/*
 * Drives single balloons with their 3D views through moves, ice, vines, effects and pooling,
 * without a whole board. Bind joins a balloon, a pooled view and a free anchor node; the test then
 * dresses the view, sets it moving and lets app time run. Loads and animations finish in later
 * frames, so several tests check what happens when a balloon is redirected, deleted or recycled
 * before they end. Views come from the shared BalloonPool, so one handed back can turn up under
 * the next balloon.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/events/UIEvent.h"
#include "game/level/BattleEvent.h"
#include "game/level/FixedWidthFov.h"
#include "game/level/piece/BalloonPool.h"
#include "shell/visual/Balloon3D.h"
#include "tests/game/level/LevelTest.h"

namespace HotFix {
namespace {

using ::testing::ElementsAre;

class BalloonView : public LevelTest {
protected:
    BalloonView() {
        for (const char* name : {"balloon_ice_1", "balloon_ice_2", "vine", "vine_1", "special_coin"}) {
            // Each stand-alone prefab is one bare node named after its file, so that Children can
            // tell by name what was attached to a view.
            app.Overlay(fmt::format("Prefabs/Balloons/{}.prefab", name), fmt::format("<Node name='{}'/>", name));
        }
        for (const char* name : {"eff_Balloon_ice", "burst"}) {
            app.Overlay(fmt::format("Effect/{}.prefab", name), fmt::format("<Node name='{}'/>", name));
        }
    }

    /// A balloon with a view that is not dressed yet.
    Ref<Balloon> Bind(int kind) {
        const auto balloon = Make<Balloon>(32, 36, 1);
        balloon->InitBalloonType(kind);
        const auto view = app.Await(BalloonPool::Instance().GetBalloon());
        view->GetNode()->SetParent(board);
        balloon->SetNode3D(Node::Create("anchor"), view);
        return balloon;
    }

    static StringList Children(const Ref<Node>& node) {
        StringList names;
        for (const auto& child : node->Children()) names.push_back(child->Name());
        return names;
    }
    // Slots lie 1.4 apart: slot 2 is at (2.8, -5, 0).
    static Vec3 SlotPosition(int slot) { return {slot * 1.4f, -5, 0}; }

    Ref<Node> board = Node::Create("board");
};

TEST_F(BalloonView, AQuestionBalloonFliesToItsSlotAndShowsItsKindThere) {
    const auto balloon = Bind(KindA), plain = Bind(KindA);
    balloon->ReplaceBalloon(Balloon::QuestionKind);
    app.Await(WhenAll({balloon->ShowBalloon(), plain->ShowBalloon()}));
    // Mesh and texture together make up the look, so a question balloon differs from a plain one
    // of the same kind.
    const auto look = [](const Ref<Balloon>& of) {
        const auto renderer = of->View()->Find<MeshRenderer>("Model");
        return std::pair(renderer->mesh, renderer->mainTexture);
    };
    EXPECT_NE(look(balloon), look(plain));

    int arrivals = 0;
    balloon->DoMove(2, [&] { ++arrivals; }, SlotPosition);
    // A second move to the slot already aimed at is ignored along with its callback: arrivals ends
    // at 1, not 10 or 11.
    balloon->DoMove(2, [&] { arrivals += 10; }, SlotPosition);
    EXPECT_TRUE(balloon->IsMoving);
    app.Run(2s);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::distance(balloon->ViewPosition(), SlotPosition(2)), 1e-4);
    // The disguise is gone on arrival, and both balloons look alike.
    EXPECT_EQ(look(balloon), look(plain));
}

TEST_F(BalloonView, ASlideAnnouncesEverySlotAndCanBeRedirected) {
    IntList reached;
    UIEvent::AddEventListener<BattleEvent>(BattleEvent::ShowSortSlotBackGroundEffect,
                                           [&](const BaseEvent& event) { reached.push_back(event.evtObj.As<int>()); });
    int arrivals = 0;
    const auto balloon = Bind(KindA);
    balloon->SetBalloonSlotIndex(4);
    balloon->DoMove(0, [&] { ++arrivals; }, SlotPosition);
    // Stops in the midst of the slide from 4 to 0, when slots 3 and 2 have been announced. Turning
    // back to 3 then announces 3 again.
    app.RunUntil([&] { return reached.size() == 2; });
    balloon->DoMove(3, [&] { ++arrivals; }, SlotPosition);
    app.Run(1s);
    EXPECT_THAT(reached, ElementsAre(3, 2, 3));
    EXPECT_EQ(balloon->ViewPosition(), SlotPosition(3));

    balloon->DoMove(0, [&] { ++arrivals; }, SlotPosition);
    // Deleting the balloon drops the move under way. Of three callbacks only the second has run:
    // the first was replaced by the redirect, and this one is cut off.
    balloon->DoDelete();
    app.Run(1s);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(balloon->Status, BalloonStatus::None);
}

TEST_F(BalloonView, BarBalloonsFaceAlike) {
    const auto first = Bind(KindA), second = Bind(KindA);
    first->AddBalloonToSlot(board, 0);
    // The condition is false each time, so this runs for the full two seconds and serves to call
    // Update in every frame.
    app.RunUntil([&] { return first->Update(), false; }, 2s);
    // Turns the second model well away first, so that facing alike can only come from joining the
    // bar with the first one's angle.
    second->View()->Require("Model")->Rotate({0, 0, 1}, 130);
    second->AddBalloonToSlot(board, first->GetRotateEulerAngleY());
    const auto facing = [](const Ref<Balloon>& of) { return of->View()->Require("Model")->Rotation() * Vec3(0, 1, 0); };
    // The model's own Y axis must stand about 60 degrees off the negative Z axis.
    EXPECT_NEAR(glm::degrees(std::acos(-facing(first).z)), 60, 2);
    EXPECT_LT(glm::distance(facing(first), facing(second)), 0.01);
}

TEST_F(BalloonView, IceShowsItsLayersAndHoldsTheBalloonStill) {
    ConfigMgr::Instance().cfgTConstant.BalloonSelfRotaRate = 99;
    const auto balloon = Bind(CoinKind);
    balloon->SetIceBalloon(2);
    app.Await(balloon->ShowBalloon());
    // Dressing a second time must not add another coin or ice node; the exact list below would
    // show it.
    app.Await(balloon->ShowBalloon());
    EXPECT_THAT(Children(balloon->View()), ElementsAre("Model", "special_coin", "balloon_ice_2"));
    // Follows the anchor for half a second and tells whether the coin body has turned by itself.
    const auto spins = [&] {
        const Ref<Node> body = balloon->View()->Require("special_coin");
        const Quat before = body->LocalRotation();
        app.RunUntil([&] { return balloon->LookAtAnchor(), false; }, 500ms);
        return body->LocalRotation() != before;
    };
    // Takes the ice from two layers to one, which still holds the balloon. Only the next call
    // frees it.
    balloon->EliminateIceLayer();
    EXPECT_FALSE(spins());
    EXPECT_EQ(Children(balloon->View()).back(), "balloon_ice_1");
    balloon->EliminateIceLayer();
    EXPECT_TRUE(spins());
    EXPECT_THAT(Children(balloon->View()), ElementsAre("Model", "special_coin"));
}

TEST_F(BalloonView, AViewIsPooledOnceAndNotDressedByItsFormerBalloon) {
    const auto former = Bind(CoinKind), partner = Bind(KindA);
    const Ref<Node> view = former->View();
    former->SetIceBalloon(1);
    former->SetBindVineBalloon(partner, true);
    // None of these calls is awaited, so what they load may arrive after the view has gone back to
    // the pool.
    former->LoadMode();
    former->CheckIceEffect();
    former->CheckVineEffect();
    former->ShowEffect("burst", 0.2f, 1, true, 0.1f);
    former->Receive();
    // The second call must do nothing. If it pooled the view again, the heir and the balloon bound
    // after it would share one view.
    former->Receive();

    const auto heir = Bind(KindA);
    EXPECT_EQ(heir->View(), view);
    heir->ShowBalloon();
    app.Run(2s);
    EXPECT_NE(Bind(KindA)->View(), view);
    // Coin, ice, vine and burst of the former balloon must not appear on a view that now belongs
    // to the heir.
    EXPECT_THAT(Children(view), ElementsAre("Model"));
    EXPECT_TRUE(view->Require("Model")->IsActiveInHierarchy());
    EXPECT_EQ(heir->Node3D->TargetAs<Balloon>(), heir);
}

TEST_F(BalloonView, AnEffectHidesTheViewRecyclesItAndGoesAway) {
    const auto balloon = Bind(KindA);
    balloon->ReplaceBalloon(Balloon::QuestionKind);
    balloon->ShowEffect("burst", 0.6f, 1, true, 0.3f);
    EXPECT_TRUE(balloon->IsDelete());
    // Falls between the 0.3 and the 0.6 given to the effect: the view is hidden but still the
    // balloon's. The next check, after 900 ms in all, is past both, and the view has left the
    // board while the burst remains.
    app.Run(500ms);
    EXPECT_FALSE(balloon->View()->IsActive());
    app.Run(400ms);
    EXPECT_THAT(Children(board), ElementsAre("burst"));
    EXPECT_EQ(balloon->BalloonID(), KindA);
    app.Run(800ms);
    EXPECT_EQ(board->ChildCount(), 0);
}

TEST_F(BalloonView, ItGlidesAfterItsAnchorWhileItsOwnScalingGoesOn) {
    const auto balloon = Bind(KindA);
    balloon->Anchor->SetPosition({3, 1, 0});
    balloon->ScaleView(2, 300ms);
    // The view follows only while LookAtAnchor is called, so the condition calls it each frame.
    // The scale must still reach exactly 2, which shows that following leaves it alone.
    app.RunUntil([&] { return balloon->LookAtAnchor(), false; }, 1s);
    EXPECT_LT(glm::distance(balloon->ViewPosition(), Vec3(3, 1, 0)), 0.01);
    EXPECT_EQ(balloon->View()->LocalScale(), Vec3(2));
}

TEST_F(BalloonView, StarsAreReused) {
    BalloonPool& pool = BalloonPool::Instance();
    const Ref<Node> star = pool.GetStar(board);
    pool.RecycleStar(star);
    EXPECT_EQ(pool.GetStar(board), star);
    // A star is handed out inactive, so the caller has to switch it on.
    EXPECT_TRUE(star->Parent() == board && !star->IsActive());
}

TEST_F(BalloonView, TheCameraKeepsItsWidth) {
    const auto camera = board->AddComponent<Camera>();
    board->AddComponent<FixedWidthFov>();
    app.Frames();
    EXPECT_NEAR(camera->fieldOfView, 29.93, 0.02);
}

}  // namespace
}  // namespace HotFix
