/*
 * Plays the chest dialog from opening to closing and checks the held items, the banner's coin
 * number and the order of the callbacks. SetUp() prepares 100 coins and one hint. A test changes
 * param first and then calls Open(), because the view receives it there. Most tests end in
 * ExpectClaimed(), which lets the claim run out and compares the gains with the amounts held at
 * the start.
 */
#include <set>

#include "game/screens/shared/UIUniversalChestView.h"
#include "tests/game/screens/shared/SharedScreensTest.h"

namespace HotFix {
namespace {

class Chest : public SharedScreensTest {
protected:
    void SetUp() override {
        SharedScreensTest::SetUp();
        coins = Held(ItemID::Coin);
        hints = Held(ItemID::Hint);
        param.AddRewards({{ToInt(ItemID::Coin), 100}, {ToInt(ItemID::Hint), 1}});
        param.CallBack_OnOpenSuccess = [this] { calls.push_back("opened"); };
        // Writes the gain held at the moment of the call, so "claimed 100" also proves that the
        // coins were credited before the callback.
        param.CallBack_OnClaimSuccess = [this] { calls.push_back(Format("claimed {0}", Held(ItemID::Coin) - coins)); };
        param.CallBack_OnClosed = [this] { calls.push_back("closed"); };
    }

    void Open() {
        root = UIUniversalChestView::Open(param)->Root;
        app.Run(2500ms);
    }
    Ref<Node> At(const std::string& path) const { return root->Require("Root/Content/" + path); }
    void Tap(const std::string& path) { Testing::Tap(app, At(path)); }
    void ExpectClaimed(int coinsGained) {
        app.Run(4s);
        EXPECT_THAT(calls, ElementsAre("opened", Format("claimed {0}", coinsGained), "closed"));
        EXPECT_EQ(Held(ItemID::Coin), coins + coinsGained);
        // One hint whatever the multiple: the multiples apply to the coins alone.
        EXPECT_EQ(Held(ItemID::Hint), hints + 1);
        EXPECT_EQ(ShownCoins(), Held(ItemID::Coin));
        // The reference turns false once the dialog's node is destroyed, not just hidden.
        EXPECT_FALSE(root);
    }

    UIUniversalChestParam param{.IsAutoOpen = true, .IsForceOpen = true, .BeforeFlyInPosition = {3, 5, 0}};
    Ref<Node> root;
    StringList calls;
    int coins = 0, hints = 0;
};

TEST_F(Chest, TheVideoPaysTheMultipleThatTheArrowStoppedOn) {
    param.IncludeDouble = true;
    Open();
    const auto offer = [&] { return TextAt(At("uiBtnVideo"), "uiRewards/uiTxtValue"); };
    Tap("uiBtnVideo");
    CloseAd("Reward", "skip");
    EXPECT_EQ(Held(ItemID::Coin), coins);

    // Waits for two different offers in turn, which shows that the arrow moves on after the
    // skipped video.
    ASSERT_TRUE(app.RunUntil([&] { return offer() == "+200"; }));
    ASSERT_TRUE(app.RunUntil([&] { return offer() == "+400"; }));
    Tap("uiBtnVideo");
    // The arrow must hold still during the video, or the payment would no longer be the 400 seen
    // at the tap.
    app.Run(700ms);
    CloseAd("Reward", "succ");
    EXPECT_EQ(TextAt(At("RewardsContainer/uiitem_2")->Child(0), "uiItemModel/Count"), "x400");
    Tap("uiBtnClaim");
    ExpectClaimed(400);
}

TEST_F(Chest, TheArrowIsOverACellEvenWhereItTurns) {
    param.IncludeDouble = true;
    Open();
    std::set<std::string> offers;
    for (int frame = 0; frame < 300; ++frame) {
        app.Frames(1);
        offers.insert(TextAt(At("uiBtnVideo"), "uiRewards/uiTxtValue"));
    }
    // A set is sorted and keeps each text once, so an empty or odd offer in a single frame would
    // show up as an extra element.
    EXPECT_THAT(offers, ElementsAre("+200", "+300", "+400", "+500"));
}

TEST_F(Chest, AFixedMultipleIsPaidForItsVideo) {
    param.RewardMultiTimes = 5;
    Open();
    EXPECT_EQ(TextAt(At("uiBtnMultiTimes"), "uiTxt"), "Claim x5");
    Tap("uiBtnMultiTimes");
    CloseAd("Reward", "succ");
    ExpectClaimed(500);
}

TEST_F(Chest, TheBonusIsPaidInTheFrameThatPaysTheRewards) {
    // Apart, a kill between the two would keep the bonus and offer the chest, and its bonus, again.
    param.RewardMultiTimes = 3;
    Open();
    Tap("uiBtnMultiTimes");
    CloseAd("Reward", "succ");
    // Stops as soon as the coins change, so the hint and the callback must be there already,
    // without another frame.
    ASSERT_TRUE(app.RunUntil([&] { return Held(ItemID::Coin) != coins; }));
    EXPECT_EQ(Held(ItemID::Coin), coins + 300);
    EXPECT_EQ(Held(ItemID::Hint), hints + 1);
    EXPECT_THAT(calls, ElementsAre("opened", "claimed 300"));
}

TEST_F(Chest, AfterAPlainClaimNoButtonAnswers) {
    param.RewardMultiTimes = 5;
    Open();
    const long videos = DB::Track().RewardAdsCount;
    // The first tap takes the plain reward. The later ones must neither start a video, which would
    // raise the count, nor pay again.
    for (const char* button : {"uiBtnClaim", "uiBtnMultiTimes", "uiBtnClaim"}) Tap(button);
    CloseAd("Reward", "succ");
    ExpectClaimed(100);
    EXPECT_EQ(DB::Track().RewardAdsCount, videos);
}

TEST_F(Chest, ADirectClaimFliesOneBatch) {
    Open();
    Tap("uiBtnDirectClaim");
    // 100 coins fly as ten. A second batch overlapping the first would raise the most seen at
    // once.
    EXPECT_EQ(MostFlyingCoins(3s), 10u);
    ExpectClaimed(100);
}

TEST_F(Chest, ALockedChestOpensForFreeOnceItsCooldownIsOver) {
    param.IsAutoOpen = false;
    param.CooldownTime = 5000;
    param.ClaimBtnType = EClaimBtnType::Text;
    Open();
    // Open() has used 2.5 of the 5 seconds, and the remaining 2.5 are shown rounded up.
    EXPECT_EQ(TextAt(At("uiBottom"), "uiTimer/uiTxtCountdown"), "00:03");
    Tap("uiBottom/uiBtnOpen");
    CloseAd("Reward", "skip");
    // Brings the total past 5 seconds. The skipped video must not have opened the chest, and the
    // same button now opens it without one.
    app.Run(3s);
    EXPECT_THAT(calls, IsEmpty());
    Tap("uiBottom/uiBtnOpen");
    app.Run(2s);
    Tap("uiBtnTapClaim");
    ExpectClaimed(100);
}

TEST_F(Chest, ClosedUnopenedOrWithoutAParamItGivesNothing) {
    param.IsAutoOpen = param.IsForceOpen = false;
    Open();
    Testing::Tap(app, root->Require("Root/SafeArea/uiBtnClose"));
    // An int is no chest param, so this view must give no callback and leave nothing on the layer.
    // The one "closed" comes from the first chest.
    UIDialogView::Create<UIUniversalChestView>({42})->Push()->Show();
    app.Run(1s);
    EXPECT_THAT(calls, ElementsAre("closed"));
    EXPECT_EQ(Held(ItemID::Coin), coins);
    EXPECT_THAT(UIRoot::Instance()->UIRootMiddle->Children(), IsEmpty());
}

TEST_F(Chest, MoreRewardsThanSlotsAreStillAllPaid) {
    // Twelve rows in total, worth 100 + 10 * 1 = 110 coins. The surplus is logged as an error but
    // still paid.
    param.AddRewards(IntGrid(10, {ToInt(ItemID::Coin), 1}));
    Open();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("10个")));
    Tap("uiBtnDirectClaim");
    ExpectClaimed(110);
}

}  // namespace
}  // namespace HotFix
