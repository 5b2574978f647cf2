/*
 * Runs the home window against real managers and checks what a player would find on it: tabs,
 * music, icon columns, the collection bar and the event cards. A test first picks a player level,
 * which starts the managers, and then opens the window, either at once or waiting for the touch
 * block to lift. State is changed through the user data, the pass or the clock, and read back from
 * node names, texts and active flags. Several tests open the window repeatedly, since the icons
 * and the bar have to survive that without doubling.
 */
#include "core/resources/SpriteAtlasMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/IapManager.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/events/battlepass/BattlePassActivity.h"
#include "game/managers/offers/BundleDataModel.h"
#include "game/screens/UIWindowHelper.h"
#include "game/screens/home/ActivityIconView.h"
#include "game/screens/home/CollectionBarSubView.h"
#include "game/screens/home/UIActivityStartView.h"
#include "game/screens/home/UIBalloonHomeWindow.h"
#include "tests/game/screens/shared/SharedScreensTest.h"

namespace HotFix {
namespace {

class Home : public SharedScreensTest {
protected:
    /// Starts the managers for a player of that level, and lets the events open.
    void StartAt(int level) {
        DB::User().Level = level;
        app.Await(SpriteAtlasMgr::Instance().ReloadAtlasInfo());
        UIWindowHelper::Init();
        BundleDataModel::Instance().Init();
        GlobalMgr::Init();
        IapManager::I().Init();
        app.Run(200ms);
    }
    void Open(const Args& args = {}) {
        home = UIWindowManager::Instance().OpenWindow<UIBalloonHomeWindow>(UIWindowId::UI_HOME_BALLOON_WINDOW, args);
    }
    void OpenAndSettle(const Args& args = {}) {
        Open(args);
        // The blocker shows that the window still holds the player; the extra half second gives
        // animations that outlast it time to end.
        app.RunUntil([&] { return !IsBlocked(); });
        app.Run(500ms);
    }

    bool IsBlocked() const { return home->Root->Require("uiTouchSwallow")->IsActive(); }
    Ref<Node> At(const std::string& path) const { return home->Root->Require("uiNavbar/uiHome/uiSafeArea/" + path); }
    std::string TextOf(const std::string& path) const { return At(path)->GetComponent<Text>()->text; }
    StringList ShownIn(const std::string& column) const {
        StringList names;
        for (const Ref<Node>& icon : ActiveChildren(At(column))) names.push_back(icon->Name());
        return names;
    }
    static Ref<BalloonPassActivity> Pass() { return GlobalMgr::ActivityMgr().GetActivity<BalloonPassActivity>(); }

    Ref<UIBalloonHomeWindow> home;
};

TEST_F(Home, AnnouncesOnlyRealChangesOfTabAndReturnsToTheCalendarAfterAChallenge) {
    StartAt(30);
    std::vector<IntList> changes;
    UIEvent::AddEventListener<UIBalloonHomeWindow>(
        UIBalloonHomeWindow::EVENT_CLICK_NAVBAR,
        [&](const BaseEvent& event) { changes.push_back(event.As<IntList>()); });
    OpenAndSettle();
    home->OnNavbarChange(UIBalloonHomeWindow::HomeTab);
    home->OnNavbarChange(UIBalloonHomeWindow::ShopTab);
    OpenAndSettle({"complete"});
    OpenAndSettle({"challenge_win"});
    // Read as old and new tab: the second pair starts at 2 although the shop left it at 0, so the
    // reopening in between went back without an event.
    EXPECT_THAT(changes, ElementsAre(IntList{2, 0}, IntList{2, 3}));
}

TEST_F(Home, PlaysTheMusicUnlessItIsSwitchedOff) {
    StartAt(4);
    DB::User().SetIsOpenMusic(false);
    OpenAndSettle();
    EXPECT_FALSE(SoundManager::Instance().IsBgmPlaying());
    DB::User().SetIsOpenMusic(true);
    OpenAndSettle();
    EXPECT_TRUE(SoundManager::Instance().IsBgmPlaying());
}

TEST_F(Home, ALevelChestThatJustFilledGivesWayToTheNext) {
    const auto chests = Config().cfgTMainLevelPassReward.SortedById();
    // One level beyond the first goal counts as 1 towards the second chest: with goals of 5 and
    // 10, level 6 would read 1/10.
    StartAt(chests.at(0)->GoalNum + 1);
    OpenAndSettle();
    EXPECT_EQ(TextOf("ActivityIconLeft/LevelBox/levelProgressTxt"), Format("1/{0}", chests.at(1)->GoalNum));
}

TEST_F(Home, IconsKeepTheirOrderAndCountHoweverOftenTheyAreRebuilt) {
    StartAt(60);
    OpenAndSettle();
    OpenAndSettle();
    // The two events come without a frame between them, so the second rebuild starts while the
    // first may still be under way; icons added twice would show in the lists below.
    for (int overlapping = 0; overlapping < 2; ++overlapping) {
        BundleDataModel::Instance().DispatchEvent(BundleEvent::CreateBundleByGm);
    }
    app.Run(500ms);
    EXPECT_THAT(ShownIn("ActivityIconLeft"),
                ElementsAre("LevelBox", "uiActivityIconTreasure", "uiActivityIconBattlePass", "uiOtherIcons"));
    EXPECT_THAT(ShownIn("ActivityIconRight"),
                ElementsAre("StarBox", "uiBtnNoADs", "uiActivityIconScoreLeague", "uiActivityIconRiseUp",
                            "uiActivityIconFireworkRush", "uiMainBundleItem", "uiMainBundleItem"));

    const float scale = At("ActivityIconRight")->LocalScale().y;
    // The column's height after scaling has to fill the adapter rectangle to within half a unit,
    // and both columns share that scale.
    EXPECT_NEAR(At("ActivityIconRight")->Size().y * scale, At("ActivityAdapterRect")->Size().y, 0.5f);
    EXPECT_EQ(At("ActivityIconLeft")->LocalScale().y, scale);

    Suspend(TimeSpan::FromDays(1).WholeSeconds());
    app.Run(2s);
    EXPECT_THAT(ShownIn("ActivityIconRight"), testing::Not(testing::Contains("uiMainBundleItem")));
}

TEST_F(Home, ASecondWindowReusesTheEventIcons) {
    StartAt(36);
    OpenAndSettle();
    // The node is held across the closing, so finding it inside the new window proves that it was
    // moved there and not built again.
    const Ref<Node> icon = At("ActivityIconLeft/uiActivityIconBattlePass");
    UIWindowManager::Instance().CloseWindow(UIWindowId::UI_HOME_BALLOON_WINDOW);
    app.Frames(2);
    OpenAndSettle();
    EXPECT_TRUE(icon && icon->IsWithin(home->Root));
    EXPECT_TRUE(At("ActivityIconLeft/uiActivityIconBattlePass/uiIconBattlePass")->IsActiveInHierarchy());
}

TEST_F(Home, AnEventIconShowsAGainOnceAndItsRingFollows) {
    StartAt(36);
    OpenAndSettle();
    const std::string icon = "ActivityIconLeft/uiActivityIconBattlePass/";
    const auto battlePass = GlobalMgr::ActivityMgr().GetActivity<BattlePassActivity>();
    for (int win = 0; win < 3; ++win) Win();

    OpenAndSettle();
    EXPECT_TRUE(At(icon + "uiImgAddIcon")->IsActive());
    EXPECT_EQ(TextOf(icon + "uiImgAddIcon/uiTxtAddScore"), "+3");
    // Four seconds let the gain play out before the ring is compared with the pass's real
    // progress.
    app.Run(4s);
    EXPECT_FLOAT_EQ(At(icon + "BG/uiProgressObj/uiImgProgress")->GetComponent<Image>()->fillAmount,
                    battlePass->GetProgress());

    OpenAndSettle();
    EXPECT_FALSE(At(icon + "uiImgAddIcon")->IsActive());
}

TEST_F(Home, TheBarCatchesUpLevelByLevelWithoutHoldingThePlayerLongerThanFiveSeconds) {
    StartAt(22);
    const int coins = Held(ItemID::Coin);
    // Levels of 6, 6, 6 and 9 are filled exactly and 2 points remain, which is why the bar has to
    // end at 2/9.
    Pass()->AddExp(6 + 6 + 6 + 9 + 2);
    Open();
    app.Run(1s);
    EXPECT_EQ(ActiveChildren(At("CollectionBar"), "FlyingIcon").size(), 10u);

    app.Run(3500ms);
    EXPECT_TRUE(IsBlocked());
    app.Run(1s);
    EXPECT_FALSE(IsBlocked());
    // After 5.5 seconds the player is free although the bar is still counting, so input does not
    // wait for its end.
    EXPECT_NE(TextOf("CollectionBar/Slider/Text"), "2/9");

    app.Run(4s);
    EXPECT_EQ(TextOf("CollectionBar/Slider/Text"), "2/9");
    EXPECT_FALSE(Pass()->HasUnlockNormalReward());
    EXPECT_EQ(Held(ItemID::Coin), coins + 10);
    EXPECT_EQ(ShownCoins(), coins + 10);
    EXPECT_EQ(Pass()->TempExp(), 0);
}

TEST_F(Home, OverlappingRunsOfTheBarGrantNoUnearnedLevel) {
    StartAt(22);
    // Seven points fill the first level of 6 and leave 1. A second run that started from stale
    // points could fill another level, which the check on reward 1 would catch.
    Pass()->AddExp(7);
    Open();
    app.Run(400ms);
    Open();
    app.Run(6s);
    EXPECT_TRUE(Pass()->IsClaimedNormalReward(0));
    EXPECT_FALSE(Pass()->IsClaimedNormalReward(1));
    EXPECT_EQ(TextOf("CollectionBar/Slider/Text"), "1/6");
}

TEST_F(Home, TheCompletedMarkGoesWithItsPass) {
    StartAt(22);
    // More points than the pass can use, with each reward claimed, bring the bar to its completed
    // state.
    Pass()->AddExp(1'000'000);
    for (const TCollectBalloonReward& row : Config().cfgTCollectBalloonReward) Pass()->ClaimNormalReward(row.ID);
    OpenAndSettle();
    EXPECT_TRUE(At("CollectionBar/Completed")->IsActive());
    EXPECT_EQ(TextOf("CollectionBar/Slider/Text"), "Completed");

    // Seven days take the player past the end of this pass, and the next one starts from zero.
    Suspend(TimeSpan::FromDays(7).WholeSeconds());
    app.Run(2s);
    EXPECT_FALSE(At("CollectionBar/Completed")->IsActive());
    EXPECT_EQ(TextOf("CollectionBar/Slider/Text"), "0/6");
}

TEST_F(Home, OnlyTheCardOfAnUnlockedEventCountsAsShownAndAWokenCardKeepsItsContent) {
    StartAt(55);
    UIDialogManager& dialogs = UIDialogManager::Instance();
    const auto locked = dialogs.Show<UIActivityStartView>(DialogAniType::MoveIn, {EActivityType::Treasure});
    // This card covers the first, which becomes inactive until the upper one is closed. Level 55
    // lies below the 57 that the treasure event asks for.
    const auto unlocked = dialogs.Show<UIActivityStartView>(DialogAniType::MoveIn, {EActivityType::RiseUp, true});
    app.Run(1s);
    EXPECT_FALSE(locked->Root->IsActive());
    EXPECT_TRUE(DB::ActivityData().ActivityStartPushStatus.ValueOr(ToInt(EActivityType::RiseUp)));
    EXPECT_FALSE(DB::ActivityData().ActivityStartPushStatus.ValueOr(ToInt(EActivityType::Treasure)));

    Testing::Tap(app, unlocked->Root->Require("Root/Content/BackGround/CloseBtn"));
    app.Run(1s);
    const Ref<Node> card = locked->Root->Require("Root/Content/BackGround");
    EXPECT_TRUE(card->IsActiveInHierarchy());
    EXPECT_FALSE(card->Require("StartBtn")->IsActive());
    EXPECT_EQ(TextAt(card, "LockContent/unlockLevelText"), "Unlocks at level 57");
    EXPECT_EQ(TextAt(card, "Icon/uiTimerObject/TimerText"), "8d 13h");
}

}  // namespace
}  // namespace HotFix
