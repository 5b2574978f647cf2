/*
 * Opens the settings dialogs, works their controls and checks what ends up in the user's data. The
 * review test also counts calls on a fake platform bridge. Views are opened without an animation
 * and given a second to run before their content node is used. Several tests loop over cases
 * against the same stored data, so a case either resets what it needs or builds on the one before.
 */
#include "engine/ui/InputField.h"
#include "game/screens/settings/DebugPanel.h"
#include "game/screens/settings/UIBackGroundSettingView.h"
#include "game/screens/settings/UICommonSettingView.h"
#include "game/screens/settings/UIReviewView.h"
#include "tests/game/screens/shared/SharedScreensTest.h"
#include "tests/support/FakeBridge.h"

namespace HotFix {
namespace {

class Settings : public SharedScreensTest {
protected:
    template <class View>
    Ref<Node> Open(const Args& args = {}) {
        const Ref<Node> root = UIDialogManager::Instance().Show<View>(DialogAniType::None, args)->Root;
        app.Run(1s);
        return root->Require("Root/Content");
    }
};

TEST_F(Settings, OnlyARatingAboveThreeStarsReachesTheStore) {
    const auto bridge = Testing::FakeBridge::Install();
    // Zero means that no star is tapped: the rating the dialog starts with must count as above
    // three.
    for (const auto& [stars, reaches] : {std::pair{3, false}, {4, true}, {0, true}}) {
        SCOPED_TRACE(stars);
        // Both the flag and the recorded calls would otherwise carry over from the case before.
        DB::User().HasShownReview = false;
        bridge->Calls.clear();
        const Ref<Node> card = Open<UIReviewView>()->Require("BG");
        if (stars > 0) {
            const Ref<Node> row = card->Require("StarContent");
            // Taps the fifth star first, so the rating has to go down again. For 3 the taps hit
            // children 4 and 2, and three stars must stay lit.
            Testing::Tap(app, row->Child(4));
            Testing::Tap(app, row->Child(stars - 1));
            app.Run(1s);
            const auto isLit = [](const Ref<Node>& star) { return star->Require("StarImg")->IsActive(); };
            EXPECT_EQ(std::ranges::count_if(row->Children(), isLit), stars);
        }
        Testing::Tap(app, card->Require("RateBtn"));
        EXPECT_FALSE(UIDialogManager::Instance().CurrentView());
        EXPECT_EQ(DB::User().HasShownReview(), reaches);
        EXPECT_EQ(bridge->Count("Common.requestGooglePlayReview"), reaches ? 1 : 0);
    }
}

TEST_F(Settings, OnlyAnotherUnlockedBackgroundIsAChangeAlsoOnReusedCells) {
    int changes = 0;
    UIEvent::AddEventListener<UIBackGroundSettingView>(UIBackGroundSettingView::GameBackGroundChange,
                                                       [&](const BaseEvent&) { ++changes; });
    // Just enough level to unlock background 2.
    DB::User().Level = Config().cfgTBackGround.At(2).Level;
    // Collects the cells of both openings. If the second opening made new ones, the set would grow
    // beyond one opening's cells.
    std::set<Node*> used;
    for (int opening = 1; opening <= 2; ++opening) {
        DB::User().BackGroundId = 1;
        const Ref<Node> content = Open<UIBackGroundSettingView>();
        const auto cells = ActiveChildren(content->Require("ScrollView/Viewport/ItemContent"));
        for (const Ref<Node>& cell : cells) used.insert(cell.Get());
        // Cell 0 is the current background, cell 2 is refused, the first tap on cell 1 is the
        // change and the second repeats it. That makes one change for each opening.
        for (const int index : {0, 2, 1, 1}) Testing::Tap(app, cells.at(index));
        EXPECT_EQ(changes, opening);
        EXPECT_EQ(DB::User().BackGroundId(), 2);
        EXPECT_THAT(ActiveChildren(cells[0], "uiSelectedNode"), testing::IsEmpty());
        EXPECT_EQ(used.size(), cells.size());
        Testing::Tap(app, content->Require("CloseBtn"));
        app.Run(1s);
    }
}

TEST_F(Settings, TheDebugPanelIsHiddenAndOnceBoundChecksItsNumbers) {
    const Ref<Node> panel = Open<UICommonSettingView>({UICommonSettingView::SettingType::MainSetting})->Require("uiGM");
    EXPECT_FALSE(panel->IsActive());

    // The panel is hidden and gets bound by hand here, so its button has a handler to call.
    UIBaseView::Bind<DebugPanel>(panel);
    const Ref<Node> list = panel->Require("uiView/Viewport/Content");
    // The order matters, since a refused entry must leave the value stored before it. 100 is
    // accepted, then 101, -1 and 7x all leave 100 in place, and 0 shows that the lower end is
    // accepted too.
    for (const auto& [typed, stored] : {std::pair{"100", 100}, {"101", 100}, {"-1", 100}, {"7x", 100}, {"0", 0}}) {
        list->Find<InputField>("uiInputGrayLabel")->SetText(typed);
        list->Find<Button>("uiBtnSetGrayLabel")->onClick();
        EXPECT_EQ(DB::User().UserGrayLabel(), stored) << typed;
    }
}

TEST_F(Settings, TheCopiedBoardAngleHasSignedDegrees) {
    const Ref<Node> anchor = Node::Create("Anchors");
    // Angles over 180 are written as negative: 347.5 - 360 = -12.5 and 200 - 360 = -160. In the
    // last case, with z at 170, x is written as 180 - 20 = 160 while y and z stay.
    for (const auto& [angles, text] : {std::pair{Vec3(0), "[0,0,0]"},
                                       {Vec3(347.5f, 200, 10), "[-12.5,-160,10]"},
                                       {Vec3(20, 30, 170), "[160,30,170]"}}) {
        anchor->SetLocalEulerAngles(angles);
        EXPECT_EQ(DebugPanel::CameraAngleText(anchor), text);
    }
}

}  // namespace
}  // namespace HotFix
