/*
 * Covers the small views that lie over the screens: curtain, toasts, network notice, reward
 * bubbles and pops, item counts and countdowns. Most tests open a view, run the app for a measured
 * time and then look at which nodes are active on its layer. Times are chosen just before or after
 * a view should change, so the order and length of the runs matter. The credited rewards are
 * compared with what is held in the inventory.
 */
#include "game/screens/shared/CountDownLabel.h"
#include "game/screens/shared/PopRewardItemMgr.h"
#include "game/screens/shared/UIItemView.h"
#include "game/screens/shared/UILoadingView.h"
#include "game/screens/shared/UINetworkTipsView.h"
#include "game/screens/shared/UIRewardClaimDetailView.h"
#include "game/screens/shared/UIRewardItemsBubbleView.h"
#include "game/screens/shared/UIToastView.h"
#include "tests/game/screens/shared/SharedScreensTest.h"

namespace HotFix {
namespace {

using Overlays = SharedScreensTest;

// Rows of two hints each, so seven rows are worth 14.
IntGrid Hints(size_t rows) {
    return IntGrid(rows, {ToInt(ItemID::Hint), 2});
}

TEST_F(Overlays, TheCurtainStaysItsTimeAndUntilItIsToldAndCallsBackOnce) {
    const auto curtain = UIDialogView::Create<UILoadingView>();
    // Hidden after 0.5 s the curtain still stays until 1.3 s. Hidden at 3 s, past that minimum, it
    // goes at once.
    for (const auto& [hideAfter, goneAfter] : {std::pair{0.5f, 1.3f}, {3.f, 3.f}}) {
        const double start = Time::Now();
        std::vector<double> calls;
        curtain->Show({.Callback = [&] { calls.push_back(Time::Now() - start); }});
        app.Run(hideAfter);
        curtain->Hide();
        // The second Hide() must not lead to a second callback.
        curtain->Hide();
        app.Run(2s);
        EXPECT_THAT(calls, ElementsAre(testing::DoubleNear(goneAfter, 0.05)));
        EXPECT_THAT(ActiveChildren(curtain->Root->Parent()), IsEmpty());
    }

    // This time nobody calls Hide(): the level must be entered from the arguments alone.
    curtain->Show({40, "home", true});
    app.Run(1400ms);
    EXPECT_THAT(TakeShown(), ElementsAre("level home"));
}

TEST_F(Overlays, ToastsOverlapAndAreUsedAgain) {
    const Ref<Node> layer = UIToastView::Create()->Root;
    UIToastView::ShowByText("10732");
    // The same digits as before, but read as a key into the language table, which gives "Cancel".
    UIToastView::ShowByLanguageId("10732");
    const auto toasts = ActiveChildren(layer);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(TextAt(toasts[0], "uiTxt"), "10732");
    EXPECT_EQ(TextAt(toasts[1], "uiTxt"), "Cancel");
    app.Run(1100ms);
    UIToastView::ShowByText("again");
    // Both toasts have ended by now, and the new text takes one of their nodes instead of adding a
    // third.
    EXPECT_THAT(ActiveChildren(layer), ElementsAre(toasts[1]));
    // A node used again must start from the origin, not from where its last run left it.
    EXPECT_EQ(toasts[1]->LocalPosition(), Vec3(0));
}

TEST_F(Overlays, TheNetworkNoticeComesOnceAndCannotBeCancelledAtFirst) {
    const Ref<Node> layer = UIRoot::Instance()->UIRootGuide;
    for (int visit = 0; visit < 2; ++visit) {
        UINetworkTipsView::Show();
        UINetworkTipsView::Show();
        app.Run(1500ms);
        // The second Show() adds nothing while a notice is up.
        ASSERT_EQ(layer->ChildCount(), 1);
        const Ref<Node> notice = layer->Child(0);
        Testing::Tap(app, notice->Require("Root/uiBtnCancel"));
        // After 1.5 s the button still counts down, so the tap has no effect. Two seconds later
        // the same tap removes the notice.
        EXPECT_EQ(TextAt(notice, "Root/uiTxtCancel"), "Cancel(2)");
        app.Run(2s);
        Testing::Tap(app, notice->Require("Root/uiBtnCancel"));
        EXPECT_FALSE(notice);
    }
}

TEST_F(Overlays, ABubbleSplitsItsRewardsOverTwoRowsAndClosesOnAPress) {
    // Two rewards stay in the upper row, four split evenly, and with five the odd one goes up: 3
    // and 2.
    for (const auto& [count, upper] : {std::pair{2u, 2u}, {4u, 2u}, {5u, 3u}}) {
        const Ref<Node> root =
            UIRewardItemsBubbleView::Open({.Ids = {1}, .Nums = {1}, .RewardItems = Hints(count)})->Root;
        app.Frames(5);
        const Ref<Node> content = root->Require("uiRewardItemsL/Content");
        EXPECT_EQ(ActiveChildren(content->Child(0)).size(), upper);
        EXPECT_EQ(ActiveChildren(content->Child(1)).size(), count - upper);
        Testing::Tap(app, content);
        EXPECT_FALSE(root);
    }
}

TEST_F(Overlays, PopsCreditTheirRewardsAndClaimDetailsOnlyShowThem) {
    const Ref<Node> layer = UIRoot::Instance()->UIRootTop;
    const int hints = Held(ItemID::Hint);
    // These seven rows are credited. The three in the detail view below are for show, so the gain
    // at the end is 7 * 2 = 14 and not 20.
    PopRewardItemMgr::PopRewardItem(Hints(7), Vec3(0), ItemPlacement::gm);
    const Ref<Node> details = UIRewardClaimDetailView::Open({.RewardItems = Hints(3)})->Root;
    app.Run(550ms);
    const auto items = ActiveChildren(details);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NEAR(items[1]->Position().y - items[2]->Position().y, 1.4f, 0.01f);
    EXPECT_NEAR(items[0]->Position().x, items[2]->Position().x, 0.01f);
    app.Run(500ms);
    EXPECT_EQ(ActiveChildren(layer, "uiPopRewardItem").size(), 7u);
    app.Run(2s);
    // All the pops have left the layer, and the banner is what remains.
    EXPECT_THAT(ActiveChildren(layer), ElementsAre(banner->Root));
    EXPECT_EQ(Held(ItemID::Hint), hints + 14);
}

TEST_F(Overlays, ManyClaimedRewardsStandInThreesAndOneIsGoneAfterTwoSecondsAndABit) {
    const Vec3 origin{1, 2, 0};
    const Ref<Node> many = UIRewardClaimDetailView::Open({.WorldPosition = origin, .RewardItems = Hints(7)})->Root;
    // The items come one after another, so this waits for the seventh, for a second at most.
    ASSERT_TRUE(app.RunUntil([&] { return ActiveChildren(many).size() == 7; }, 1s));
    const auto items = ActiveChildren(many);
    for (size_t index = 0; index < items.size(); ++index) {
        // Three columns 0.8 apart around the origin's x of 1. Index 4 gives 4 % 3 = 1, the middle
        // column, at 1.0.
        EXPECT_NEAR(items[index]->Position().x, origin.x - 0.8f + 0.8f * static_cast<float>(index % 3), 0.01f);
    }
    // Each rises only half a second after it came, so the newest still stands where it was put.
    EXPECT_NEAR(items[6]->Position().y, origin.y + 2.8f, 0.01f);

    const Ref<Node> one = UIRewardClaimDetailView::Open({.RewardItems = Hints(1)})->Root;
    // Gives the item a few frames to appear before the two seconds are measured.
    app.Frames(10);
    app.Run(2s);
    EXPECT_TRUE(one);
    app.Run(200ms);
    EXPECT_FALSE(one);
}

TEST_F(Overlays, AnOffersItemWritesItsCount) {
    const Ref<Node> node = Node::Create("item");
    Node::Create("uiItemIcon", node)->AddComponent<Image>();
    const Ref<Text> count = Node::Create("uiTxtCount", node)->AddComponent<Text>();
    const auto view = UIBaseView::Bind<UIItemView>(node);
    // For item 101 the number is read as minutes: 90 gives "1h" and 59 gives "59m". Item 1 loses
    // its "x" at 1500. The unknown 9999 leaves the text alone, so the last case relies on the "x3"
    // written just before it.
    for (const auto& [item, number, text] : {std::tuple{101, 90, "1h"},
                                             {101, 59, "59m"},
                                             {1, 500, "x500"},
                                             {1, 1500, "1500"},
                                             {4, 3, "x3"},
                                             {9999, 7, "x3"}}) {
        view->SetActive(true, {item, number});
        EXPECT_EQ(count->text, text);
    }
}

TEST_F(Overlays, ACountDownEndsOnceAtZero) {
    struct View : UIBaseView {
        CountDownLabel timeLeft{this};
    };
    const auto view = UIBaseView::Bind<View>(Node::Create("view"));
    const Ref<Text> label = view->Root->AddComponent<Text>();
    const DateTime end = Clock::Now() + TimeSpan::FromSeconds(62);
    int ended = 0;
    // The time left is worked out from the clock at each request, not counted down, so it stays
    // right when the app was suspended.
    view->timeLeft.Start(label, [end] { return end - Clock::Now(); }, [&] { ++ended; });
    EXPECT_EQ(label->text, "1m 2s");
    // Jumps past the end, 62 seconds away, in one go. The label must stop at zero instead of going
    // negative, and the callback must not repeat in the 3 seconds that follow.
    Suspend(100);
    app.Run(3s);
    EXPECT_EQ(label->text, "0m 0s");
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace HotFix
