/*
 * Checks that what a player has saved survives restarts, changed tables and damaged tables. The
 * first test works on the database alone and covers every listed key, by changing the stored
 * values and sending them through a load and a fresh write. The others boot the whole game,
 * replace table files with an overlay and restart, since tables and saves are read again only at a
 * start.
 */
#include "core/db/DBServlet.h"
#include "tests/game/player/PlayerTest.h"

namespace HotFix {
namespace {

using SavedTables = PlayerTest;

// The stored format: a key that changes here loses that field for every existing player.
const std::pair<const char*, const char*> kKeys[]{
    {"AI", "groupData aiData"},
    {"ActivityData",
     "openTimeTicks endTimeTicks joinTimeTicks joinEndTimeTicks state pushState introduceStatus "
     "activityStartPushStatus"},
    {"AdReward", "nextReceiveDate currentReceiveID aDLastReceiveDate"},
    {"BalloonChallenge", "selfTotalScore lastShowTime hasUnclaimedReward needSeeLoseView"},
    {"BalloonPassData",
     "newCurLevel_1 newCurLevel_2 newCurLevel_3 newCurLevelExp_1 newCurLevelExp_2 newCurLevelExp_3 "
     "newClaimedNormalRewardList_1 newClaimedNormalRewardList_2 newClaimedNormalRewardList_3 newLastShowLevel_1 "
     "newLastShowLevel_2 newLastShowLevel_3 newShowLevelExp_1 newShowLevelExp_2 newShowLevelExp_3 "
     "newDoubleCollectEndTime_1 newDoubleCollectEndTime_2 newDoubleCollectEndTime_3"},
    {"BattlePassData", "curLevel curLevelExp claimedNormalRewardList claimedAdvRewardList lastShowLevel isBuyPremium"},
    {"BundleDBData",
     "createTime listBuyBundleType lastReBuyCreateTime reBuyCreateIndex bundleScore lastLoginTime pushTime"},
    {"Challenge", "data boxInfo cYear cMonth cDay"},
    {"Charts", "totalBotScoreDic weeklySelfScore hasUnclaimedReward closeSelfScore"},
    {"DBBoosterData", "winningStreak boosterLimitEndTime boosterItemSelecteStatus"},
    {"DBScoreLeague", "playerWinCount scoreLeagueData"},
    {"DailyGift", "lastRewardGiftTime curDailyGift"},
    {"Firework", "selfTotalScore hasUnclaimedReward needSeeLoseView"},
    {"Guide", "data"},
    {"HeartData", "currentHeart lastFreeAddHeartTime infiniteheartEndTime isFirstFreeBuy heartMax"},
    {"InfiniteRewardData", "currentChestId"},
    {"LuckyWheel", "rewardIndex freeGoal installFreeSpinVersion drawnSlot"},
    {"PlaneRace", "selfTotalScore openTime endTime isClaim lastShowTime isShowLose"},
    {"PlayerTime",
     "firstLoginTime lastLoginTime lastDailyLoginTime totalLoginDays continuousLoginDays weeklyLoginDays "
     "monthlyLoginDays"},
    {"RiseUp", "collectId collectCount showId showCount claimedIds"},
    {"Shop", "data"},
    {"Track", "openCount isFirst rewardAdsCount insterAdsCount adRevenue entryLevelTile"},
    {"TreasureData", "curLevel openIndex claimRewardLevel collectedGem isGuided"},
    {"User",
     "install installTime name token bModifyName bVibrate bSound bMusic level items noAds miniGameLastRVTime "
     "starStep rankSocre archiveLevelData intelligence lastIntelligence showReviewList hasShownReview "
     "dynamicDiffculty levelStars isPayUser levelCoins levelChest lastPushNoAdsTime backGroundId lastPayTime "
     "setupAppVer "
     "userGrayLabel mainLevelDynamicHistory mainLevelFailCountWithTimeOut"},
};

// Another value of the same shape; an empty map or list is filled by the test itself.
void Disturb(const std::string& key) {
    // The key must exist, or value() throws. The new value keeps its stored type, because a field
    // could not be read back from another one. Large whole numbers and fractions are stored as
    // text, which is why "0", "-1" and "0.0" appear among the strings; a text that is not in the
    // map stays as it is.
    const PrefValue value = Prefs::Get(key).value();
    if (const auto* number = std::get_if<int>(&value)) return Prefs::SetInt(key, *number == 0 ? 1 : 0);
    if (std::holds_alternative<float>(value)) return Prefs::SetFloat(key, 1.5f);
    const std::map<std::string, std::string> others{
        {"", "text"}, {"0", "639080424000000001"}, {"-1", "639080424000000003"}, {"0.0", "0.5"}, {"[]", "[4,2]"}};
    if (const auto other = others.find(std::get<std::string>(value)); other != others.end()) {
        Prefs::SetString(key, other->second);
    }
}

TEST(SavedFormat, EveryFieldIsReadAndWrittenUnderItsKey) {
    Testing::TestApp app;
    DB::Init();
    // These maps start empty and would be written as such, so they get an entry here. The token is
    // far above 2^53, where a double no longer holds every whole number, so a detour through a
    // double would change its last digits.
    DB::AI().GroupData.Set("Bronze", {"Bronze", {639'080'424'000'000'001}});
    DB::AI().SetAiData(639'080'424'000'000'001, {.Token = 639'080'424'000'000'001, .ActTimePoints = {1.5f}});
    // Setting the data changes only memory; the key appears with the write below.
    EXPECT_FALSE(Prefs::Has("AI.aiData"));
    DB::ActivityData().IntroduceStatus.Set(1001, true);
    DB::Challenge().SaveEntryStatus(2026, 3, 2);
    DBServlet::I().WriteLocalDataAll();

    std::map<std::string, PrefValue> saved;
    for (const auto& [table, fields] : kKeys) {
        // The field names are one text split at spaces, so a literal that continues on the next
        // line has to end with a space. A resulting key is, for example, "HeartData.currentHeart".
        for (const auto field : Split(fields, ' ')) {
            const std::string key = fmt::format("{}.{}", table, field);
            ASSERT_TRUE(Prefs::Has(key)) << key;
            // With a default value left in place, a field that is never read would still come back
            // equal after the restart.
            Disturb(key);
            saved[key] = *Prefs::Get(key);
        }
    }
    EXPECT_EQ(Prefs::GetString("Challenge.data"),
              R"({"20260302":{"IsFinish":false,"CanWatchVideo":true,"StarNumber":0,"IsEntry":true}})");
    EXPECT_EQ(Prefs::GetString("User.miniGameLastRVTime"), R"({"0":0,"1":0,"2":0})");

    app.Frames();
    app.Restart();
    DB::Init();
    // The stored values are deleted after loading, so what the next write brings back can only
    // come from memory. Without this step an old value would hide a field that is not read or not
    // written.
    DBServlet::I().DelLocalDataAll();
    DBServlet::I().WriteLocalDataAll();
    for (const auto& [key, value] : saved) EXPECT_EQ(Prefs::Get(key), value) << key;
}

TEST_F(SavedTables, AMalformedTableLeavesTheSaveAsItWas) {
    DB::User().Level = 42;
    Give(ItemID::Coin, 70);
    app.Overlay("Configs/Config0/TStore.json", "{");
    // The broken table stops the start halfway. The frames after it give any write that is still
    // waiting the chance to happen, and none may replace the save with default values.
    EXPECT_THROW(Restart(), std::runtime_error);
    app.Frames();

    // An empty but valid table lets the start succeed, so the values read below are the ones saved
    // before the failure.
    app.Overlay("Configs/Config0/TStore.json", "{}");
    Restart();
    EXPECT_EQ(DB::User().Level, 42);
    EXPECT_EQ(Held(ItemID::Coin), 70);
}

TEST_F(SavedTables, TheCalendarCreatesRecordsOnlyWhenWriting) {
    Challenge& calendar = DB::Challenge();
    EXPECT_TRUE(calendar.CanWatchVide(2023, 1, 1));
    EXPECT_FALSE(calendar.IsEntry(2023, 1, 1));
    // The two questions above were answered with defaults; a record made by merely asking would
    // end up in the save.
    EXPECT_TRUE(calendar.Data->empty());

    calendar.SaveEntryStatus(2023, 1, 1);
    calendar.SaveStarNumber(2023, 1, 1, 9);
    // Takes no date: the result goes to the day that was entered before, and its 3 stars replace
    // the 9 saved above.
    calendar.FinishChallenge(3);
    calendar.SaveBoxInfo(2023, 1);
    Restart();
    // The table is fetched again, because the reference taken above belongs to the data from
    // before the restart.
    const DayInfo* day = DB::Challenge().GetDayInfoByDate(2023, 1, 1);
    ASSERT_TRUE(day);
    EXPECT_TRUE(day->IsFinish && day->IsEntry);
    EXPECT_EQ(day->StarNumber, 3);
    // Boxes are kept by month, so January's does not open February's.
    EXPECT_TRUE(DB::Challenge().GetOpenedBox(2023, 1));
    EXPECT_FALSE(DB::Challenge().GetOpenedBox(2023, 2));
}

TEST_F(SavedTables, NewAndPayingPlayersGetTheAlternativeLevelsFromTheNextStart) {
    app.Overlay("Configs/Config0/TLevel_1.json", R"({"1": {"ID": 1}})");
    // The overlay has a single row and the shipped table has more, so the row count tells which
    // one was loaded.
    const auto isAlternative = [] { return Config().cfgTLevel.Count() == 1; };
    Restart();
    EXPECT_FALSE(isAlternative());

    DB::User().SetupAppVer = "1.4.0";
    Restart();
    EXPECT_TRUE(isAlternative());

    // An old install version rules out the first reason, so only the payment can select the
    // alternative levels here.
    DB::User().SetupAppVer = "1.0.0";
    DB::User().IsPayUser = true;
    Restart();
    EXPECT_TRUE(isAlternative());
    EXPECT_EQ(ConfigExtend::GetDictConfig<TLevel>("1"), Config().cfgTLevel.Find(1));
    // A missing row gives null and exactly one logged error; the successful lookup above logs
    // none.
    EXPECT_EQ(ConfigExtend::GetDictConfig<TSound>("1000"), nullptr);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("ConfigEx")));

    // The player still qualifies, but an empty file holds no levels, so the shipped table stays in
    // use.
    app.Overlay("Configs/Config0/TLevel_1.json", "");
    Restart();
    EXPECT_GT(Config().cfgTLevel.Count(), 1);
}

}  // namespace
}  // namespace HotFix
