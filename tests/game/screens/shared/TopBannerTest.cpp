/*
 * Checks the top banner, whose stack of states decides which counters are visible and whose coin
 * number follows the inventory with a delay. A credit is held back from the display until its
 * coins have flown in or a waiting time is over. Push() and Pop() may come in the middle of fades
 * and flights, and the tests make sure that the newest state wins. A random run then mixes all of
 * this and checks that the display settles on what is held.
 */
#include <random>

#include "game/screens/shared/UITopHeartView.h"
#include "tests/game/screens/shared/SharedScreensTest.h"

namespace HotFix {
namespace {

using enum ETopBannerItem;

class TopBanner : public SharedScreensTest {
protected:
    StringList Counters() const {
        StringList names;
        // The names come in the order of the nodes, not of the push: Coin, Star, Heart is listed
        // with the heart first.
        for (const Ref<Node>& counter : ActiveChildren(banner->Content())) names.push_back(counter->Name());
        return names;
    }
    static void Fly() { UITopBannerView::FlyItem(ItemID::Coin); }
};

TEST_F(TopBanner, TheTopStateDecidesAndTheNewestChangeWins) {
    banner->Push({Coin, Star, Heart});
    app.Run(500ms);
    EXPECT_THAT(Counters(), ElementsAre("uiTopHeart", "uiGlobalCoin", "uiStar"));
    banner->Push({});
    EXPECT_THAT(Counters(), IsEmpty());
    banner->Pop();
    EXPECT_THAT(Counters(), ElementsAre("uiTopHeart", "uiGlobalCoin", "uiStar"));

    // This fade is cut off after 400 ms by the next push. Whatever is left of it must neither hide
    // the coin counter nor leave it half transparent.
    banner->Push({Star}, false, ETopBannerAniType::Fade);
    app.Run(400ms);
    banner->Push({Coin});
    app.Run(1s);
    EXPECT_THAT(Counters(), ElementsAre("uiGlobalCoin"));
    EXPECT_EQ(banner->Root->Find<CanvasGroup>("Content/uiGlobalCoin")->alpha, 1);

    banner->ClearAll();
    // Nothing is left to take off the stack, and the pop must not bring back an earlier state.
    banner->Pop();
    EXPECT_THAT(Counters(), IsEmpty());
}

TEST_F(TopBanner, ACreditIsCountedInAsItsCoinsLandAndFliesOnlyOnce) {
    banner->Push({Coin});
    // A credit of 25 flies as ten coins, a credit of 3 as three.
    for (const auto& [credit, landings] : {std::pair{25, 10}, {3, 3}}) {
        const int before = Held(ItemID::Coin);
        Give(ItemID::Coin, credit);
        EXPECT_EQ(ShownCoins(), before);
        UITopBannerView::FlyItem(ItemID::Coin, {4, -5, 0});
        app.Run(500ms);
        // Half a second into the flight no coin has landed, so the old number still stands.
        EXPECT_EQ(ShownCoins(), before);
        EXPECT_EQ(MostFlyingCoins(3s), landings);
        EXPECT_EQ(ShownCoins(), before + credit);
        // The credit has been flown in already, so a second request finds nothing to send.
        Fly();
        EXPECT_EQ(MostFlyingCoins(1s), 0u);
    }
}

TEST_F(TopBanner, CoinsThatNobodySendsFlyingShowAfterTwoSeconds) {
    Give(ItemID::Coin, 40);
    // Together with the 200 ms below this encloses the two seconds: still the old number at 1.9 s,
    // the new one at 2.1 s.
    app.Run(1900ms);
    EXPECT_EQ(ShownCoins(), Held(ItemID::Coin) - 40);
    app.Run(200ms);
    EXPECT_EQ(ShownCoins(), Held(ItemID::Coin));
}

TEST_F(TopBanner, AFlightBorrowsTheCoinCounterWithoutTakingALaterWindowsState) {
    banner->Push({Star});
    Give(ItemID::Coin, 5);
    Fly();
    // The flight shows the coin counter in place of the star, although the pushed state does not
    // ask for it.
    EXPECT_THAT(Counters(), ElementsAre("uiGlobalCoin"));
    app.Run(3s);
    EXPECT_THAT(Counters(), ElementsAre("uiStar"));

    Give(ItemID::Coin, 5);
    Fly();
    // The state is replaced while the coins are in the air. The end of the flight must not remove
    // the new state or restore the old one.
    banner->ClearAll();
    banner->Push({Coin, Star});
    app.Run(3s);
    EXPECT_THAT(Counters(), ElementsAre("uiGlobalCoin", "uiStar"));
}

TEST_F(TopBanner, AfterAnyOrderOfEventsTheCountersRestOnTheInventory) {
    // A fixed seed, with a plain modulo in place of a library distribution, gives the same events
    // on each run and platform.
    std::mt19937 chance(7);
    // The upper limit is included: upTo(1) gives 0 or 1.
    const auto upTo = [&](unsigned most) { return static_cast<int>(chance() % (most + 1)); };
    const std::vector<std::function<void()>> events{
        [&] { Give(ItemID::Coin, upTo(15)); },
        [&] { Give(ItemID::Coin, upTo(900)); },
        [&] { Give(ItemID::Star, upTo(30)); },
        [&] { DB::User().UseItem(ItemID::Coin, upTo(900), 1, ItemPlacement::gm); },
        [&] { DB::User().AddItemForceRefresh(ItemID::Coin, upTo(50), 1, ItemPlacement::gm); },
        [&] { Fly(); },
        [&] { UITopBannerView::FlyItem(ItemID::Coin, {upTo(10) - 5, upTo(16) - 8, 0}); },
        [&] { UITopBannerView::FlyItem(ItemID::Star); },
        [&] { banner->Push({Coin, Star, Heart}); },
        [&] { banner->Push({}, false, ETopBannerAniType::Fade); },
        [&] { banner->Pop(); },
        [&] { banner->ClearAll(); },
    };
    for (int round = 0; round < 40; ++round) {
        for (int step = 0; step < 20; ++step) {
            events[chance() % events.size()]();
            // The first factor is zero about half the time, so many events fall into the same
            // frame. Otherwise up to 40 frames pass.
            app.Frames(upTo(1) * upTo(40));
            // The display may lag behind the inventory but must not run ahead of it, so spending
            // coins has to lower it at once.
            ASSERT_LE(ShownCoins(), Held(ItemID::Coin)) << "round " << round;
        }
        // Long enough for held back credits and flights to end, after which the two numbers must
        // agree.
        app.Run(4s);
        ASSERT_EQ(ShownCoins(), Held(ItemID::Coin)) << "round " << round;
        ASSERT_EQ(TextAt(banner->Root, "Content/uiStar/uiStarValue"), std::to_string(Held(ItemID::Star)));
        ASSERT_THAT(ActiveChildren(banner->Root, "uiCoin"), IsEmpty());
    }
}

TEST_F(TopBanner, TheNewestHeartFliesAllTheWayToItsCounter) {
    banner->Push({Heart});
    app.Run(500ms);
    const Ref<Node> heart = banner->Root->Require("uiHeartAni");
    banner->PlayHeartFlyAni({3, 0, 0});
    app.Run(600ms);
    // Starts 600 ms into the first flight with the same heart node. The end of the first must not
    // hide the heart, which is why it is checked at 1200 ms.
    banner->PlayHeartFlyAni({-3, 0, 0});
    app.Run(600ms);
    EXPECT_TRUE(heart->IsActive());
    app.Run(600ms);
    EXPECT_FALSE(heart->IsActive());
    EXPECT_LT(glm::distance(heart->Position(), UITopHeartView::HeartIconWorldPos()), 0.01f);
}

TEST_F(TopBanner, TheHeartCounterFollowsTheLives) {
    // Without a heart counter on show yet, the position is the origin.
    EXPECT_EQ(UITopHeartView::HeartIconWorldPos(), Vec3(0));
    banner->Push({Heart});
    // Popped before a frame has passed. The half second gives a late counter time to appear by
    // mistake.
    banner->Pop();
    app.Run(500ms);
    EXPECT_THAT(Counters(), IsEmpty());

    banner->Push({Heart});
    app.Frames(2);
    const Ref<Node> counter = banner->Content()->Require("uiTopHeart");
    EXPECT_EQ(TextAt(counter, "uiTxtCoolDown"), "Full");
    Testing::Tap(app, counter);
    EXPECT_THAT(TakeShown(), ElementsAre("hearts"));

    // More than a question: the call uses up a life, so the counter falls from full to 4 and its
    // countdown starts.
    HeartDataModel::Instance().CanEnterGame();
    app.Run(2s);
    EXPECT_EQ(TextAt(counter, "uiIcon/uiTxtHeart"), "4");
    const std::string earlier = TextAt(counter, "uiTxtCoolDown");
    // Just over a second, so the countdown must have changed at least once.
    app.Run(1100ms);
    EXPECT_NE(TextAt(counter, "uiTxtCoolDown"), earlier);

    Give(ItemID::HeartInfinite, 150);
    app.Run(2s);
    EXPECT_TRUE(counter->Require("uiIcon/uiUnlimited")->IsActive());
    // The 150 are minutes. Two seconds later a little under 2h 30m is left, and the seconds are
    // cut off.
    EXPECT_EQ(TextAt(counter, "uiTxtCoolDown"), "2h 29m");
    Testing::Tap(app, counter);
    // While hearts are unlimited, a tap must not open the hearts dialog as it did before.
    EXPECT_THAT(TakeShown(), IsEmpty());
}

}  // namespace
}  // namespace HotFix
