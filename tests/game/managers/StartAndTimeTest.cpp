/*
 * Checks what a start of the game sets up or repairs in the save, and what changes with the
 * calendar: starting items, background, login counters and video rewards, followed by lookups of
 * guides and repeating chests. The usual pattern is to write a value through DB, Restart so that
 * it is read again, and look at the result. The calendar tests begin on Monday 20 April 2026 at
 * ten in the morning, and their expected values depend on that.
 */
#include "game/managers/AdRewardMgr.h"
#include "game/managers/GuideMgr.h"
#include "game/managers/PlayerTimeMgr.h"
#include "game/managers/RewardConfigMgr.h"
#include "tests/game/managers/ManagersTest.h"

namespace HotFix {

namespace {

using StartUp = ManagersTest;
using Days = ManagersTest;
using Lookups = ManagersTest;

TEST_F(StartUp, GrantsTheStartingItemsOnceAndMendsOnlyAMissingFreezeEntry) {
    Start(1);
    const TConstant defaults = Config().cfgTConstant;
    EXPECT_EQ(DB::User().GetItemNum(ItemID::Coin), defaults.DefaultCoin);
    EXPECT_EQ(DB::User().GetItemNum(ItemID::Hint), defaults.DefaultHint);
    const int64_t token = DB::User().Token;
    EXPECT_NE(token, 0);

    DB::User().Items.Set("Coin", 7);
    // A stored zero is a real amount and stays, whereas the removed entry further down is filled
    // with the default again.
    DB::User().Items.Set("Freeze", 0);
    Restart();
    EXPECT_EQ(DB::User().GetItemNum(ItemID::Coin), 7);
    EXPECT_EQ(DB::User().GetItemNum(ItemID::Freeze), 0);
    EXPECT_EQ(DB::User().Token(), token);

    DB::User().Items.Remove("Freeze");
    Restart();
    EXPECT_EQ(DB::User().GetItemNum(ItemID::Freeze), defaults.DefaultFreeze);
}

TEST_F(StartUp, TheBackgroundFollowsTheLevelButKeepsAChoiceInBetween) {
    // The rows hold an ID and the level that unlocks it, deliberately out of order. At level 15
    // the highest unlocked one is ID 2, since ID 3 needs level 30.
    editTables = [](ConfigMgr& tables) { tables.cfgTBackGround = MakeTable<TBackGround>({{3, 30}, {1, 1}, {2, 10}}); };
    Start(15);
    EXPECT_EQ(DB::User().BackGroundId(), 2);

    DB::User().BackGroundId = 1;
    Restart();
    // Level 15 unlocks nothing new, so the chosen background 1 must survive both the restart and
    // this check.
    GlobalMgr::CheckUnlockBackGround();
    EXPECT_EQ(DB::User().BackGroundId(), 1);

    DB::User().Level = 30;
    GlobalMgr::CheckUnlockBackGround();
    EXPECT_EQ(DB::User().BackGroundId(), 3);
}

TEST_F(Days, LoginCountersFollowTheCalendar) {
    // In order: total days, days in a row, days this week, the monthly counter, and whether the
    // week is new.
    const auto counters = [] {
        const PlayerTimeMgr& time = GlobalMgr::PlayerTimeMgr();
        return IntList{time.TotalLoginDays(), time.ContinuousLoginDays(), time.WeeklyLoginDays(),
                       time.MonthlyLoginDays(), time.IsNewWeek()};
    };
    Start(1);
    EXPECT_THAT(counters(), ElementsAre(1, 1, 1, 1, true));
    Restart();
    // A second start on the same day leaves the day counts alone but raises the monthly counter to
    // 2.
    EXPECT_THAT(counters(), ElementsAre(1, 1, 1, 2, false));
    Restart(TimeSpan::FromDays(6));  // Sunday
    // The five skipped days break the run of days, so it is back at 1. Sunday still belongs to the
    // week that began on Monday, so the weekly count rises to 2.
    EXPECT_THAT(counters(), ElementsAre(2, 1, 2, 3, false));

    int dayChanges = 0;
    GlobalMgr::PlayerTimeMgr().OnEnteredNextDay.Add([&] { ++dayChanges; });
    Wait(TimeSpan::FromDays(1));
    // The extra hour crosses no midnight, so the day change is announced once.
    Wait(TimeSpan::FromHours(1));
    EXPECT_EQ(dayChanges, 1);
    EXPECT_THAT(counters(), ElementsAre(3, 2, 1, 4, true));
    Restart(TimeSpan::FromDays(4));  // 1 May
    // The new month sets its counter back to 1. Friday is the second day with a login in the week
    // begun on Monday.
    EXPECT_THAT(counters(), ElementsAre(4, 1, 2, 1, false));
}

TEST_F(Days, VideoRewardsStartAfreshEachDayEvenAfterACoolDownCutAtMidnight) {
    Start(1);
    // 10:00 plus 13 hours and 30 minutes is 23:30. The cool-down of 3600 seconds would last until
    // 00:30, but it is cut at midnight, so just under 30 minutes remain.
    Wait(TimeSpan::FromMinutes(13 * 60 + 30));
    GlobalMgr::AdRewardMgr().ADReward();
    GlobalMgr::AdRewardMgr().FreeReward(3600);
    Restart();
    EXPECT_EQ(GlobalMgr::AdRewardMgr().CurrentReceiveId(), 3);
    EXPECT_EQ(GlobalMgr::AdRewardMgr().TimeUntilNextReset().Minutes(), 29);

    // It is now 7:30 on the next day: the place is back at 2, and MinValue tells that no cool-down
    // is running.
    Restart(TimeSpan::FromHours(8));
    EXPECT_EQ(GlobalMgr::AdRewardMgr().CurrentReceiveId(), 2);
    EXPECT_EQ(GlobalMgr::AdRewardMgr().TimeUntilNextReset(), TimeSpan::MinValue());

    GlobalMgr::AdRewardMgr().ADReward();
    // The same daily reset, this time with the game left running over midnight.
    Wait(TimeSpan::FromDays(1));
    EXPECT_EQ(GlobalMgr::AdRewardMgr().CurrentReceiveId(), 2);
}

// Dates are written with the month first, no leading zeros, and a 12-hour clock in which 12 AM is
// midnight. Text that can't be read as a date, such as 30 February or 13:00 PM, becomes the
// earliest date, 1/1/0001.
TEST_F(Days, VideoRewardDatesAreSavedInTheGamesCulture) {
    // The stored free-reward date, and what the next save writes of it; an ad writes the schedule back whole.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1/31/2024 6:05:09 PM", "1/31/2024 6:05:09 PM"},
        {"4/20/2026 12:00:00 AM", "4/20/2026 12:00:00 AM"},
        {"4/20/2026 12:00:00 PM", "4/20/2026 12:00:00 PM"},
        {"12/31/2026 11:59:59 PM", "12/31/2026 11:59:59 PM"},
        {"10/9/2026 1:02:03 AM", "10/9/2026 1:02:03 AM"},
        {"2026-04-20T14:00:03", "4/20/2026 2:00:03 PM"},  // as older builds saved it
        {"", "1/1/0001 12:00:00 AM"},
        {"4/20/2026 13:00:00 PM", "1/1/0001 12:00:00 AM"},
        {"04/20/2026 10:00 AM", "1/1/0001 12:00:00 AM"},
        {"2/30/2026 1:00:00 AM", "1/1/0001 12:00:00 AM"},
        {"soon", "1/1/0001 12:00:00 AM"},
    };
    Start(1);
    for (const auto& [stored, written] : cases) {
        DB::AdReward().NextReceiveDate = std::string(stored);
        // The restart reads the stored text, and the ad after it writes the date back in the one
        // format.
        Restart();
        GlobalMgr::AdRewardMgr().ADReward();
        EXPECT_EQ(DB::AdReward().NextReceiveDate(), written) << stored;
    }
}

TEST_F(Days, ASavedCoolDownAndPlaceInTheAdsSurviveARestart) {
    struct Case {
        const char *next, *last;
        int minutesLeft;
    };
    Start(1);
    // Half an hour after each save: the game's culture, then as older builds saved it.
    for (const auto& [next, last, minutesLeft] : {Case{"4/20/2026 11:00:00 AM", "4/20/2026 10:00:00 AM", 29},
                                                  Case{"2026-04-20T12:00:00", "2026-04-20T10:00:00", 59}}) {
        DB::AdReward().NextReceiveDate = next;
        // A last ad on the current day keeps the place at 3; a new day would set it back.
        DB::AdReward().ADLastReceiveDate = last;
        DB::AdReward().CurrentReceiveID = 3;
        // The first round goes from 10:00 to 10:30 with the end at 11:00, the second on to 11:00
        // with the end at 12:00. The minutes come out one lower because a little time passes in
        // the start.
        Restart(TimeSpan::FromMinutes(30));
        EXPECT_EQ(GlobalMgr::AdRewardMgr().CurrentReceiveId(), 3) << next;
        EXPECT_EQ(GlobalMgr::AdRewardMgr().TimeUntilNextReset().Minutes(), minutesLeft) << next;
    }
}

TEST_F(Lookups, AGuideIsDueFromItsLevelUntilFinished) {
    editTables = [](ConfigMgr& tables) {
        tables.cfgTGuideStep = MakeTable<TGuideStep>({{"on", true, 5}, {"off", false, 5}});
    };
    Start(6);
    auto& guides = GuideMgr::Instance();
    // Neither call may save anything: the first names a level other than the guide's 5, the second
    // a guide that is switched off.
    guides.Finish("on", 6);
    guides.FinishOnUp("off");
    EXPECT_TRUE(DB::Guide().Data().empty());
    EXPECT_TRUE(guides.IsExist("on", 5));
    // IsExist is asked for the guide's own level, while this form also accepts the player's level
    // 6, which is past it.
    EXPECT_TRUE(guides.IsExistOnUp("on"));

    guides.FinishOnUp("on");
    EXPECT_FALSE(guides.IsExist("on", 5));
}

TEST_F(Lookups, ChestChainsRepeat) {
    Start(1);
    auto& tables = ConfigMgr::Instance();
    tables.cfgTMainLevelPassReward = MakeTable<TMainLevelPassReward>({{2, 10}, {1, 5}});
    // Chest 1 takes 5 levels and chest 2 takes 10, so the chain repeats after 15. Level 6 is the
    // first in chest 2, level 15 fills it with 10, and level 16 is the first in chest 1 again.
    for (const auto& [levels, chest, filled] : {std::array{3, 1, 3}, {5, 1, 5}, {6, 2, 1}, {15, 2, 10}, {16, 1, 1}}) {
        int progress = 0;
        EXPECT_EQ(RewardConfigMgr::Instance().GetMosaicorLevelReward(levels, progress)->ID, chest) << levels;
        EXPECT_EQ(progress, filled) << levels;
    }

    tables.cfgTStarChest = MakeTable<TStarChest>({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}});
    tables.cfgTConstant.StarChestLoopId = 6;
    IntList chests;
    for (const int step : {0, 9, 10, 11, 12, 13, 14}) {
        DB::User().StarStep = step;
        chests.push_back(RewardConfigMgr::Instance().GetTileStarStepReward(0, step)->ID);
    }
    // From step 10 on the IDs follow 6 + step % 4, where 4 is 10 chests less the loop ID 6: step
    // 11 gives 9 and step 12 gives 6.
    EXPECT_THAT(chests, ElementsAre(1, 9, 8, 9, 6, 7, 8));
}

}  // namespace

}  // namespace HotFix
