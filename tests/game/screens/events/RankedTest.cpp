/*
 * Checks the panels that follow a ranked event, along with two small formatters that turn a league
 * or a number of minutes into display text. The fixture loads the sprite atlases and starts the
 * managers, after which a test either goes through its own flow object or creates a lose panel
 * directly. Panels are then looked up by name under the UI root and operated through their
 * buttons' click handlers, so what is verified is the visible result. The formatter tests at the
 * end need no fixture.
 */
#include "core/resources/SpriteAtlasMgr.h"
#include "engine/ui/RectUtility.h"
#include "game/managers/GlobalMgr.h"
#include "game/screens/events/UIGetInfiniteHeartView.h"
#include "game/screens/events/ranked/LeagueTier.h"
#include "game/screens/events/ranked/RankResultFlow.h"
#include "game/screens/events/ranked/UILosePanelView.h"
#include "tests/game/screens/shared/SharedScreensTest.h"

namespace HotFix {
namespace {

class RankedResults : public SharedScreensTest {
protected:
    void Boot() override {
        SharedScreensTest::Boot();
        // The atlas info is awaited here, so its loading has finished before the managers start
        // and before a panel asks for a picture.
        app.Await(SpriteAtlasMgr::Instance().ReloadAtlasInfo());
        GlobalMgr::Init();
    }

    RankResultFlow flow{{EActivityType::FireworkRush, "fireworks_rush", ItemPlacement::fireworksrush}};
};

TEST_F(RankedResults, ALossAnnouncedTwiceIsShownAndConfirmedOnce) {
    int confirmed = 0;
    for (int times = 0; times < 2; ++times) flow.ShowLosePanel(4, false, [&] { ++confirmed; });
    const auto panels = ActiveChildren(UIRoot::Instance()->UIRootTop, "uiLosePanel");
    ASSERT_EQ(panels.size(), 1u);

    // Both ways out are pressed on the same panel, so a second press after the first has closed it
    // must not run the callback again.
    for (const char* button : {"BG/uiBtnContinue", "BG/uiClose"}) panels[0]->Find<Button>(button)->onClick();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(flow.IsShowing());
}

TEST_F(RankedResults, AChestAskedForTwiceOpensOnce) {
    for (int times = 0; times < 2; ++times) flow.OpenChest(1, {{ToInt(ItemID::Coin), 50}}, banner->Root, nullptr);
    EXPECT_EQ(ActiveChildren(UIRoot::Instance()->UIRootMiddle, "uiUniversalChest").size(), 1u);
}

TEST_F(RankedResults, TheLosePanelNeedsARankedEvent) {
    EXPECT_FALSE(UIDialogView::Create<UILosePanelView>());
    const UILosePanelView::Param pass{EActivityType::BattlePass, 2};
    EXPECT_THROW(UIDialogView::Create<UILosePanelView>({pass}), std::out_of_range);
}

// The picture is set to its own size, which differs by event; it must still lie on the paper and leave the title free.
TEST_F(RankedResults, TheLosePanelKeepsEachEventsPictureOnItsPaper) {
    const auto within = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
               inner.Max().y <= outer.Max().y;
    };
    for (const EActivityType type : {EActivityType::ScoreLeague, EActivityType::FireworkRush,
                                     EActivityType::BalloonChallenge, EActivityType::Charts}) {
        const UILosePanelView::Param param{type, 7};
        const Ref<UIDialogView> panel = UIDialogView::Create<UILosePanelView>({param});
        panel->Push(UIRoot::Instance()->UIRootTop)->Show();
        app.Frames(2);
        const Ref<Node> root = ActiveChildren(UIRoot::Instance()->UIRootTop, "uiLosePanel").at(0);
        const auto area = [&](std::string_view path) { return RectUtility::ScreenRect(*root->Require(path)); };
        const Rect picture = area("BG/Title/uiImgActivity");
        const Rect slab = area("BG/Title/TitleSlab");
        EXPECT_TRUE(within(picture, area("BG/Frame/Edge/Paper"))) << ToInt(type);
        EXPECT_GE(slab.y, picture.Max().y) << ToInt(type);
        // Closing the panel before the next round matters, because the lookup above takes the
        // first active match and would otherwise measure the previous event's panel.
        root->Find<Button>("BG/uiBtnContinue")->onClick();
        app.Frames(1);
    }
}

TEST(LeagueTier, StaysWithinTheFiveTiers) {
    EXPECT_EQ(LeagueTier(LeagueType{}).Cup(), "ranking_img_cup_1");
    EXPECT_STREQ(LeagueTier(LeagueType::Epic).Next().Title(), "Legend League");
    EXPECT_STREQ(LeagueTier(LeagueType::Legend).Next().Title(), "Legend League");
}

TEST(UnlimitedLives, ReadInWholeHoursBeyondTheFirst) {
    // Sixty minutes still read as minutes; from 61 on, the hours are rounded down, so 179 gives 2h
    // and not 3h.
    for (const auto& [minutes, text] : {std::pair{45, "45m"}, {60, "60m"}, {61, "1h"}, {179, "2h"}}) {
        EXPECT_EQ(UIGetInfiniteHeartView::FormatMinutes(minutes), text);
    }
}

}  // namespace
}  // namespace HotFix
