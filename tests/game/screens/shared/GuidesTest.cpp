/*
 * Checks the guide overlay, which lifts nodes above the rest and points at them, and the
 * introduction pages that are tapped away. Events are recorded as text in heard, so their order
 * and number can be compared along with what is visible. Guides are started with Show() and end
 * through FinishGuide() or NextStep(). GuideMgr is asked whether a step is still to be done.
 */
#include "game/contracts/GuideId.h"
#include "game/managers/GuideMgr.h"
#include "game/screens/shared/IntroduceMgr.h"
#include "game/screens/shared/UIGuideView.h"
#include "tests/game/screens/shared/SharedScreensTest.h"

namespace HotFix {

// Needed just as the sender type of recorded events. It is declared outside the unnamed namespace,
// where it would be a different type.
class UIBalloonGameWindow;

namespace {

class Guides : public SharedScreensTest {
protected:
    template <class Sender>
    void Record(const std::string& name) {
        UIEvent::AddEventListener<Sender>(
            name, [this, name](const BaseEvent& event) { heard.push_back(name + " " + event.As<std::string>()); });
    }

    Ref<UIGuideView> Overlay() {
        UIGuideView::Preload();
        Record<UIGuideView>(UIGuideView::StartGuide);
        Record<UIGuideView>(UIGuideView::EndGuide);
        return UIGuideView::I();
    }

    static int LevelOf(const std::string& id) { return Config().cfgTGuideStep.At(id).Level; }
    // Gives the last active page of that name on the top layer, or null if there is none.
    static Ref<Node> Page(std::string_view name) {
        const auto pages = ActiveChildren(UIRoot::Instance()->UIRootTop, name);
        return pages.empty() ? nullptr : pages.back();
    }

    StringList heard;
};

TEST_F(Guides, LiftedNodesKeepTheirPlaceAndReturnOnlyWhenADueStepEnds) {
    const auto guide = Overlay();
    const Ref<Node> panel = Node::Create("panel", UIRoot::Instance()->UIRootMiddle);
    panel->SetSizeDelta({400, 200});
    panel->SetLocalPosition({100, -600, 0});
    Node::Create("sibling", panel);
    const Ref<Node> button = Node::Create("button", panel);
    // Stretched over its parent, so its 400 by 200 comes from the panel. Under another parent the
    // size would change unless the overlay preserves it.
    button->SetAnchors({0, 0}, {1, 1});
    const Vec3 place = button->Position();
    const auto expectUnmoved = [&] {
        EXPECT_LT(glm::distance(button->Position(), place), 0.001f);
        EXPECT_EQ(button->Size(), Vec2(400, 200));
    };

    guide->Show({GuideId::Hint, {button}, place, Vec3(1)});
    // Shown again while the button is already lifted: the overlay must not take itself for the
    // button's home.
    guide->Show({GuideId::Hint, {button}, place, Vec3(1)});
    // A level other than the step's own must not end the guide or give the button back.
    guide->FinishGuide(GuideId::Hint, LevelOf(GuideId::Hint) + 1);
    EXPECT_TRUE(guide->IsActive());
    EXPECT_TRUE(button->IsWithin(guide->Root));
    expectUnmoved();

    guide->FinishGuide(GuideId::Hint, LevelOf(GuideId::Hint));
    EXPECT_FALSE(guide->IsActive() || guide->Root->IsActive());
    // Back under its panel and in front of the sibling, which is its old place in the order.
    EXPECT_EQ(panel->Child(0), button);
    expectUnmoved();
    EXPECT_FALSE(GuideMgr::Instance().IsExist(GuideId::Hint, LevelOf(GuideId::Hint)));
    // Each Show() announces a start, the repeated one too, but the finish at the wrong level
    // announces no end.
    EXPECT_THAT(heard, ElementsAre("startGuide 10004", "startGuide 10004", "endGuide 10004"));
}

TEST_F(Guides, TheTapGuideEndsWithItsLastStepNodeInAnyOrder) {
    const auto guide = Overlay();
    const Ref<Node> first = Node::Create("first"), second = Node::Create("second"), other = Node::Create("other");
    first->SetPosition({2, 3, 0});
    const Ref<Node> finger = guide->Root->Require("Root/Content/uiFingerClick");

    // Nothing is lifted here, and both nodes belong to one step.
    guide->Show({GuideId::Tap, {}, UIGuideView::Param::Steps{{first, second}}});
    EXPECT_FALSE(guide->Root->Require("uiMask")->IsActive());
    // A node outside the step changes nothing. The second node counts although the first is still
    // open, so one is left to do.
    guide->NextStep(other, nullptr, nullptr);
    guide->NextStep(second, nullptr, nullptr);
    EXPECT_TRUE(finger->IsActiveInHierarchy());
    // The finger still points at the first node, from (2, 3) moved by (0.3, -0.2).
    EXPECT_LT(glm::distance(finger->Position(), Vec3(2.3f, 2.8f, 0)), 0.001f);

    guide->NextStep(first, nullptr, nullptr);
    EXPECT_FALSE(finger->IsActive());
    EXPECT_THAT(heard, ElementsAre("startGuide 10001", "endGuide 10001"));
}

TEST_F(Guides, EachStepPointsItsOwnWayAndOnlyARowWithATextShowsIt) {
    const auto guide = Overlay();
    // The first start is heard while the overlay is still hidden.
    std::optional<bool> activeWhenFirstHeard;
    UIEvent::AddEventListener<UIGuideView>(UIGuideView::StartGuide, [&](const BaseEvent&) {
        // Keeps the first answer alone, as the later starts are heard with the overlay already
        // visible.
        if (!activeWhenFirstHeard) activeWhenFirstHeard = guide->IsActive();
    });
    const auto shown = [&](std::string_view path) { return guide->Root->Require(path)->IsActive(); };
    struct Case {
        const char* id;
        bool arrow, swipe, text;
    };
    // 10006 is a balloon's introduction, without a text of its own; 10009 has no row.
    for (const auto& [id, arrow, swipe, text] :
         {Case{GuideId::Swipe, false, true, true}, Case{GuideId::Freeze, true, false, true},
          Case{GuideId::WinningStreak, true, false, true}, Case{"10006", false, false, false},
          Case{GuideId::Calendar, false, false, false}}) {
        SCOPED_TRACE(id);
        // The cases follow each other without a finish between them, so each must also switch off
        // what the one before had switched on.
        guide->Show({id, {}});
        EXPECT_EQ(shown("Root/Content/uiArrow"), arrow);
        EXPECT_EQ(shown("Root/Content/uiFingerScroll"), swipe);
        EXPECT_EQ(shown("Root/Content/uiRotate"), swipe);
        EXPECT_EQ(shown("Root/Content/uiDesc"), text);
        EXPECT_TRUE(guide->IsActive());
    }
    EXPECT_EQ(activeWhenFirstHeard, false);
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(Guides, AnEventIsIntroducedOnceByItselfAndAgainOnRequest) {
    // The cases build on each other: the first automatic call shows the page, the second finds it
    // already introduced, and a request shows it regardless.
    for (const auto& [isAutoOpen, shows] : {std::pair{true, true}, {true, false}, {false, true}}) {
        IntroduceMgr::Instance().ShowActivityIntroduce(EActivityType::Treasure, isAutoOpen);
        app.Run(500ms);
        const Ref<Node> page = Page("uiIntroTreasure");
        ASSERT_EQ(static_cast<bool>(page), shows);
        if (page) Testing::Tap(app, page);
        EXPECT_FALSE(Page("uiIntroTreasure"));
    }
}

TEST_F(Guides, EveryBalloonIntroductionFinishesItsStepWhenTappedAway) {
    Record<UIBalloonGameWindow>(IntroduceMgr::FuncBalloonGuideStart);
    Record<UIBalloonGameWindow>(IntroduceMgr::FuncBalloonGuideEnd);
    for (const TGuideStep& step : Config().cfgTGuideStep) {
        // Rows without a page of their own have nothing to tap away.
        if (step.AnimPrefebName.empty()) continue;
        SCOPED_TRACE(step.Name);
        // Puts the player at the step's own level, at which the step is checked below.
        DB::User().Level = step.Level;
        IntroduceMgr::Instance().ShowFunctionBalloonIntroWithGuide(step);
        app.Run(500ms);
        EXPECT_TRUE(GuideMgr::Instance().IsExist(step.ID, step.Level));

        // The page's node carries the prefab's name, so the row itself tells which page to look
        // for.
        Testing::Tap(app, Page(step.AnimPrefebName));
        EXPECT_FALSE(GuideMgr::Instance().IsExist(step.ID, step.Level));
        // Takes the events out while comparing them, so the next row starts with an empty list.
        EXPECT_THAT(std::exchange(heard, {}),
                    ElementsAre("funcBalloonGuideStart " + step.ID, "funcBalloonGuideEnd " + step.ID));
    }
}

}  // namespace
}  // namespace HotFix
