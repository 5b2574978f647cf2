/*
 * Checks what changes a player's items and what those changes lead to: saving, events, payment,
 * timed boosters, the winning streak and the lucky wheel. Most tests grant or use items through
 * the user record, or send a game event, and then read the stock, the saved text or the list of
 * recorded screens. Restart carries the state through the save, which shows that a balance
 * survives and that a one-time grant is not made twice.
 */
#include "framework/events/UIEvent.h"
#include "game/player/ItemPayment.h"
#include "game/player/Utils.h"
#include "tests/game/player/PlayerTest.h"

namespace HotFix {
namespace {

using Items = PlayerTest;

TEST_F(Items, AChangeIsSavedThenAnnouncedAsAskedAndNeverGoesBelowZero) {
    StringList heard;
    UIEvent::AddEventListener<GlobalEvent>(GlobalEvent::EVENT_ITEM_UPDATE, [&](const BaseEvent& event) {
        // The listener reads the stock while the event is being sent, so the new amount must be
        // stored first. The number is the one asked for: using 50 of 30 coins reports 50 and
        // leaves 0, not -20.
        const auto change = event.As<GlobalEvent::UpdateItemEventParams>();
        heard.push_back(fmt::format("{} {} leaves {}", change.Type, change.Number, Held(change.ItemID)));
    });
    DB::User().SetItem(ItemID::Coin, 10, 1, ItemPlacement::init);
    Give(ItemID::Coin, 20);
    DB::User().UseItem(ItemID::Coin, 50, 1, ItemPlacement::buyhint);
    DB::User().AddItemForceRefresh(ToItem(2), 4, 1, ItemPlacement::gm);
    EXPECT_THAT(heard, ElementsAre("add 20 leaves 30", "sub 50 leaves 0", "forceRefresh 4 leaves 4"));
    // Asking for an item the player never had must not create an entry, since the saved text
    // checked next has none for it.
    EXPECT_EQ(Held(ItemID::Hint), 0);
    EXPECT_EQ(Prefs::GetString("User.items"), R"({"Rocket":3,"Hourglass":3,"Coin":0,"2":4})");
}

TEST_F(Items, ABoosterIsPaidWithItselfThenWithCoins) {
    const auto payment = [] {
        const auto paid = Constant::IsUseItem(ItemID::Hint, AdPlacement::ad_ingame_add_hint, 1, {});
        return paid ? fmt::format("{} {}", paid->Number, NameOf(paid->UseId)) : "";
    };
    const int price = Config().cfgTItemList.At(ToInt(ItemID::Hint)).CostNum;
    Give(ItemID::Coin, price - 1);
    EXPECT_EQ(payment(), "");
    EXPECT_FALSE(Constant::CheckEnough(ItemID::Hint, 1));
    Give(ItemID::Coin, 1);
    // The query only names the means of payment and takes nothing: the player holds exactly the
    // price, and the next check still finds enough.
    EXPECT_EQ(payment(), fmt::format("{} Coin", price));
    EXPECT_TRUE(Constant::CheckEnough(ItemID::Hint, 1));
    // Coins count only against the coins held, with no second means to fall back on.
    EXPECT_FALSE(Constant::CheckEnough(ItemID::Coin, price + 1));
    Give(ItemID::Hint, 1);
    EXPECT_EQ(payment(), "1 Hint");
}

TEST_F(Items, WithoutMeansAVideoIsOfferedToLaterPlayersWhoNeverPaid) {
    std::vector<bool> answers;
    const auto ask = [&](ItemID id) {
        EXPECT_FALSE(
            Constant::IsUseItem(id, AdPlacement::ad_freeitem, 1, [&](bool earned) { answers.push_back(earned); }));
    };
    DB::User().Level = Config().cfgTConstant.NoItemShowShopUnlockLevel;
    // At the unlock level itself the shop still opens; the video starts one level later, and even
    // then not for Revive.
    ask(ItemID::Undo);
    ++DB::User().Level;
    ask(ItemID::Revive);
    for (const char* status : {"skip", "succ"}) {
        // The answer comes when the ad closes: "skip" reports false and grants nothing, "succ"
        // reports true and adds the one Hint checked below. Requests that lead to the shop never
        // call back.
        ask(ItemID::Hint);
        CloseAd("Reward", status);
    }
    DB::User().IsPayUser = true;
    ask(ItemID::Shuffle);

    EXPECT_THAT(TakeShown(), ElementsAre("shop Undo", "shop Revive", "shop Shuffle"));
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(Held(ItemID::Hint), 1);
}

TEST(ItemLabels, NameTheAmountInTheItemsUnit) {
    // Items 31 and 41 count in steps of 15 minutes, so 3 make 45m and 6 make 1.5h, while 50 and
    // 101 count single minutes. From an hour on the label is in hours, with a fraction where
    // needed.
    const std::tuple<int, int, const char*> cases[]{{1, 120, "120"}, {100, 3, "x3"},   {31, 3, "45m"},
                                                    {41, 6, "1.5h"}, {101, 30, "30m"}, {101, 100, "1.666667h"},
                                                    {50, 120, "2h"}};
    for (const auto& [id, count, label] : cases) EXPECT_EQ(ItemUtils::FormatNumber(id, count), label);
    // 3725.999 s are cut to 3725 s, which is 62 minutes and 5 seconds; hours are not split off.
    EXPECT_EQ(Utils::MilliSecondToMinute(3'725'999), "62:05");
}

TEST_F(Items, TimedBoostersAddUpAndTheStartingStockComesOnce) {
    const auto freeSeconds = [] {
        return BoosterDataModel::Instance().DictBoosterItemData().at(30).LimitLastTime().TotalSeconds();
    };
    DB::User().UseItem(ItemID::Rocket, 99, 1, ItemPlacement::userocket);
    Give(ItemID::LimitRocket, 2);
    Restart(TimeSpan::FromSeconds(600));
    Give(ItemID::LimitRocket, 1);
    // Two boosters of 900 s give 1800 s, the 600 s away leave 1200 s, and one more makes 2100 s.
    EXPECT_NEAR(freeSeconds(), 2100, 2);
    EXPECT_EQ(Held(ItemID::Rocket), 0);
    Restart(TimeSpan::FromHours(1));
    EXPECT_EQ(freeSeconds(), 0);
}

TEST_F(Items, TheStreakCountsFromItsUnlockAndKeepsItsLastReward) {
    const auto reward = [] {
        return BoosterDataModel::Instance().GetWinningStreakItem(DB::DBBoosterData().WinningStreak);
    };
    DB::User().Level = Config().cfgTConstant.WinningStreakRewardUnlockLevel;
    // A win at the unlock level itself does not count; the streak starts one level above it.
    Win();
    EXPECT_EQ(reward(), 0);
    ++DB::User().Level;
    Win();
    EXPECT_EQ(reward(), 20);
    for (int win = 0; win < 6; ++win) Win();
    EXPECT_EQ(reward(), 24);
    Global::DispatchEvent(GlobalEvent::GameFail);
    EXPECT_EQ(reward(), 0);
}

TEST_F(Items, TheWheelGivesEachSlotOnceAndWinsOrAnUpdateEarnTheFreeSpin) {
    const auto wheel = []() -> auto& { return LuckyWheelDataModel::Instance(); };
    DB::LuckyWheel().RewardIndex = 999;  // a row that an update has removed
    // An unknown index must still yield a usable pool. The record is kept from before the draws,
    // to compare with the grant below.
    const Ref<ItemData> first = wheel().GetRewardPool().at(0);
    std::set<int> slots;
    while (!wheel().HasGetAllReward()) ASSERT_TRUE(slots.insert(wheel().GetRewardIndex()).second);
    EXPECT_THAT(slots, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(wheel().GetRewardIndex(), -1);

    wheel().AddLuckyWheelReward(-1);
    EXPECT_TRUE(wheel().IsFreeSpin());
    wheel().AddLuckyWheelReward(0);
    // The stock equals this one grant, so the six draws above have handed out nothing by
    // themselves.
    EXPECT_EQ(Held(first->ItemID), first->Count);
    Win();
    Restart();
    EXPECT_EQ(wheel().LastCountOnFreeSpin(), wheel().FreeGoalMax() - 1);

    phone->version = "1.0.1";
    Restart();
    Win();
    EXPECT_TRUE(wheel().IsFreeSpin());
}

TEST_F(Items, APrizeDrawnBeforeTheGameEndedIsGrantedAtTheNextStartOnceAndSpendsTheFreeSpin) {
    const auto wheel = []() -> auto& { return LuckyWheelDataModel::Instance(); };
    DB::LuckyWheel().RewardIndex = 1;
    const auto& pool = wheel().GetRewardPool();
    ASSERT_TRUE(wheel().IsFreeSpin());
    const int slot = wheel().GetRewardIndex();
    // Item and count are read before Restart, because the data is built anew there and the draw
    // cannot be repeated.
    const ItemID item = pool.at(slot)->ItemID;
    const int count = pool.at(slot)->Count;
    const int before = Held(item);

    Restart();
    EXPECT_EQ(Held(item), before + count);
    EXPECT_FALSE(wheel().IsFreeSpin());
    EXPECT_EQ(DB::LuckyWheel().RewardIndex, kUnset);
    Restart();
    EXPECT_EQ(Held(item), before + count);

    // A slot that no row has, as a damaged save may hold, is forgotten.
    DB::LuckyWheel().DrawnSlot = 999;
    Restart();
    EXPECT_EQ(DB::LuckyWheel().DrawnSlot, kUnset);
}

TEST_F(Items, AReusedRecordForgetsItsOldItem) {
    ItemDataFactory::RecycleItemData(ItemDataFactory::CreateItemData({4, 2}));
    // The recycled record held item 4. Id 2 has no row, so a record that was not cleared would
    // still show the config of item 4.
    EXPECT_EQ(ItemDataFactory::CreateItemData(2, 1)->ItemConfig, nullptr);
    EXPECT_FALSE(ItemDataFactory::CreateItemData({4, 2, 9}));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("id:2"), HasSubstr("格式")));
}

}  // namespace
}  // namespace HotFix
