/*
 * Checks the life of the special offers: how they unlock, survive a restart, expire, get bought
 * and make way for others. VisitHome sets the level and lets the model create what is due, while
 * Deliver hands a purchase straight to the purchase manager without the shop. The model keeps its
 * state in the save, so Restore can plant an offer there and let a restart build it.
 */
#include "game/managers/GlobalMgr.h"
#include "game/managers/IapManager.h"
#include "game/managers/offers/BundleDataModel.h"
#include "tests/game/player/PlayerTest.h"

namespace HotFix {
namespace {

using testing::SizeIs;

constexpr int kPlainOffer = 111, kCombinedOffer = 112;

class Offers : public PlayerTest {
protected:
    void Boot() override {
        PlayerTest::Boot();
        // The model is initialised before the managers, on the save that the base class has just
        // loaded.
        Model().Init();
        DB::User().Install = false;  // no starting coins
        GlobalMgr::Init();
    }
    void Tune(ConfigMgr& config) override {
        // Fixed values on which the numbers in the tests rest: slots open at levels 8 and 20,
        // rebuy offers 1 and 2 follow after 2 and 5 days, and the score starts at 10, gains 1 per
        // offer bought and loses 2 per day away.
        config.cfgTBundleConstant = {.BundleActivityUnlockLevel = {8, 20},
                                     .BundleActivityRebuyDayValue = {2, 5},
                                     .BundleActivityRebuyIds = {1, 2},
                                     .BundleActivityMinRankValue = {3, 20},
                                     .BundleActivityDefaultValue = 10,
                                     .BundleActivityAddRankValue = 1,
                                     .BundleActivitySubRankValue = 2,
                                     .BundleActivityMaxRankValue = 50,
                                     .BundleActivityRankRange = {10, 20, 30}};
    }

    static BundleDataModel& Model() { return BundleDataModel::Instance(); }
    static int Score() { return DB::BundleDBData().BundleScore; }
    static IntList Active() {
        IntList ids;
        for (const auto& offer : Model().ListBundleData) ids.push_back(offer->ID);
        return ids;
    }
    static IntList VisitHome(int level) {
        DB::User().Level = level;
        Model().CheckCreateBundle();
        return Active();
    }
    static void Deliver(int storeId) { IapManager::I().HandlePurchase(Config().cfgTStore.At(storeId)); }

    /// The offer as a new start finds it in the save.
    Ref<BundleData> Restore(int id) {
        // Only the creation time is written, and the rest of the offer is rebuilt from the tables.
        // Offers planted earlier are still in the save and come back too, with the new one
        // expected last.
        DB::BundleDBData().CreateTime.Set(id, Clock::Now().Ticks);
        Restart();
        return Model().ListBundleData.back();
    }
};

TEST_F(Offers, UnlockOneByOneSurviveARestartExpireAndReturn) {
    EXPECT_THAT(VisitHome(7), IsEmpty());
    EXPECT_THAT(VisitHome(8), SizeIs(1));
    const IntList both = VisitHome(20);
    ASSERT_THAT(both, SizeIs(2));
    // Marks the first offer as shown. The restart must keep that mark and leave the second offer
    // unmarked.
    Model().ListBundleData[0]->StartPush();

    Restart(TimeSpan::FromHours(1));
    EXPECT_EQ(VisitHome(20), both);
    EXPECT_FALSE(Model().ListBundleData[0]->NeedPush());
    EXPECT_TRUE(Model().ListBundleData[1]->NeedPush());

    int removed = 0;
    Model().AddEventListener(BundleEvent::RemoveBundleData, [&] { ++removed; });
    // Both offers were created without the clock moving between them, so the time left on the
    // first ends both.
    Clock::Jump(Model().ListBundleData[0]->GetLastTime());
    // The mark no longer holds once the time has run out, even before the offer is removed.
    EXPECT_TRUE(Model().ListBundleData[0]->NeedPush());
    Suspend(1);
    EXPECT_EQ(removed, 2);
    // Expired offers must leave nothing in the save, or a restart would bring them back.
    EXPECT_TRUE(DB::BundleDBData().CreateTime->empty() && DB::BundleDBData().PushTime->empty());
    EXPECT_THAT(VisitHome(20), SizeIs(2));
}

TEST_F(Offers, TwoOffersNeverShareAThemeNorAreBothCombined) {
    int combined = 0;
    for (int day = 0; day < 200; ++day) {
        VisitHome(20);
        const BundleData &first = *Model().ListBundleData.at(0), &second = *Model().ListBundleData.at(1);
        EXPECT_NE(first.ThemeID, second.ThemeID);
        EXPECT_FALSE(first.Type == BundleType::CombineBundle && second.Type == BundleType::CombineBundle);
        // Only the first offer is counted, because the choice of the second is restricted by the
        // first.
        combined += first.Type == BundleType::CombineBundle;
        if (day == 99) {
            // Weights of 30 and 10 make one offer in four combined, about 25 in 100 days. The
            // exchange also resets the count for the second half.
            EXPECT_NEAR(std::exchange(combined, 0), 25, 12) << "weights 30 to 10";
            DB::BundleDBData().ListBuyBundleType.Add(ToInt(BundleType::CombineBundle));
        }
        Clock::Jump(TimeSpan::FromDays(1));
    }
    // The purchase triples the weight of 10, so it is 30 against 30 and about 50 in 100 days.
    EXPECT_NEAR(combined, 50, 12) << "a kind that was bought weighs three times as much";
}

TEST_F(Offers, APurchaseRaisesTheRankAndDaysAwayLowerIt) {
    const Ref<BundleData> offer = Restore(kPlainOffer);
    int bought = 0;
    Model().AddEventListener(BundleEvent::BundleBuySuccess, [&](const BaseEvent& event) { bought = event.As<int>(); });
    // An ordinary store item, which must not be reported as a bought offer.
    Deliver(10001);
    EXPECT_EQ(bought, 0);
    Model().RequestBuyBundle(offer, offer->DefaultBundleStoreId);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Purchasing"))) << "the request reaches the shop, which is off";
    Deliver(offer->DefaultBundleStoreId);
    EXPECT_EQ(bought, offer->DefaultBundleStoreId);
    EXPECT_THAT(Active(), IsEmpty());
    // The score is now 11, past the first bound of 10, which gives rank 2.
    EXPECT_EQ(Config().cfgTBundleActivity.At(VisitHome(8).at(0)).Rank, 2);

    // Each absence counts in whole days by itself, so 23 hours twice cost nothing. Three days take
    // 11 to 5. At level 8 the fall stops at 3 however long the absence, while at level 20 it can
    // go down to 1.
    for (const auto& [hoursAway, level, score] :
         {std::tuple{23, 8, 11}, {23, 8, 11}, {72, 8, 5}, {999, 8, 3}, {48, 20, 1}}) {
        DB::User().Level = level;
        Restart(TimeSpan::FromHours(hoursAway));
        EXPECT_EQ(Score(), score);
    }
}

TEST_F(Offers, APurchaseDeliveredAfterARestartStillCounts) {
    // The store id is read at once, because the next Restore restarts the game and builds the
    // offers anew.
    const int plainStore = Restore(kPlainOffer)->DefaultBundleStoreId;
    const Ref<BundleData> combined = Restore(kCombinedOffer);
    const int allCoins = combined->Rewards.at(ToInt(ItemID::Coin));
    const int wholeStore = combined->DefaultBundleStoreId;

    Deliver(wholeStore);
    EXPECT_EQ(Held(ItemID::Coin), allCoins);
    // Entry 0 sells the whole set, and the later entries sell its parts one by one.
    const TStore& single = *combined->BundleStores.at(1);
    Deliver(single.ID);
    EXPECT_EQ(Held(ItemID::Coin), allCoins + single.Items.at(0).at(1));
    Deliver(plainStore);
    // The plain offer goes once it is bought, while the combined one stays after two purchases.
    EXPECT_THAT(Active(), ElementsAre(kCombinedOffer));
    // One entry per delivery in order of arrival: twice from the combined offer, then once from
    // the plain one.
    EXPECT_THAT(DB::BundleDBData().ListBuyBundleType.Get(), ElementsAre(2, 2, 1));

    // The combined offer has run out after 25 hours. A late delivery must still pay in full and
    // leave its successors alone.
    Clock::Jump(TimeSpan::FromHours(25));
    const IntList successor = VisitHome(8);
    ASSERT_THAT(successor, testing::Not(testing::Contains(kCombinedOffer)));
    const int before = Held(ItemID::Coin);
    Deliver(wholeStore);
    EXPECT_EQ(Held(ItemID::Coin), before + allCoins) << "although the offer has ended";
    EXPECT_EQ(Active(), successor);
}

TEST_F(Offers, PayersGetRebuyOffersStepByStepUntilTheyPayAgain) {
    const auto rebuyAfter = [&](int days) {
        Clock::Jump(TimeSpan::FromDays(days));
        const int id = VisitHome(8).at(0);
        return Model().ListBundleData[0]->Type == BundleType::ReBuy ? id : 0;
    };
    // Nine days pass without a rebuy offer, because nothing has been paid yet.
    EXPECT_EQ(rebuyAfter(9), 0);
    Deliver(10001);
    EXPECT_EQ(rebuyAfter(1), 0);
    // The first step comes two days after the payment. The second comes five days after the first
    // step was offered, so four days are still too few.
    EXPECT_EQ(rebuyAfter(1), 1);
    EXPECT_EQ(rebuyAfter(4), 0);
    EXPECT_EQ(rebuyAfter(1), 2);
    // Both steps are used up, and only another payment starts again from the first.
    EXPECT_EQ(rebuyAfter(30), 0);
    Deliver(10001);
    EXPECT_EQ(rebuyAfter(2), 1);
}

TEST_F(Offers, ASavedOfferThatTheTablesLostIsDropped) {
    Restore(999);
    // The error must name the lost id, and the next visit must still be able to create an offer.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("id:999")));
    EXPECT_THAT(VisitHome(8), ElementsAre(testing::Ne(999)));
}

}  // namespace
}  // namespace HotFix
