/*
 * Drives events through wins, clock jumps and restarts of their cycle, and checks the state each
 * is in and the pop-ups that home shows. Some steps are taken at once and others in later frames,
 * which is why Settle or Wait stands between many actions and their checks. Edits to the tables
 * must be set before Start, because they are applied while the game data is loaded.
 */
#include "game/managers/GamePushMgr.h"
#include "game/managers/events/ActivityCalendar.h"
#include "game/managers/events/balloonpass/BalloonPassActivity.h"
#include "game/managers/events/firework/FireworkActivity.h"
#include "game/managers/events/league/ScoreLeagueActivity.h"
#include "game/managers/offers/BundleDataModel.h"
#include "tests/game/managers/ManagersTest.h"

namespace HotFix {

namespace {

using LifeCycle = ManagersTest;
using PopUps = ManagersTest;
using View = ActivityBase::ActivityViewType;

TEST(Calendar, WindowsRepeatWithTheCycle) {
    TActivity row{.BaseDay = "2024/1/1", .CyclePeriod = 7, .CycleStart = 3, .Days = 2};
    const auto openingOn = [&](int day) {
        const auto window = FindActivityWindow(row, DateTime::Of(2024, 1, day, 23));
        return window ? window->Open.Day() : 0;
    };
    // The base day counts as day 1, so a start of 3 and a length of 2 open January 3 to 4, then
    // January 10 to 11 after seven days. Asking at 23:00 shows that the last day is open to its
    // end.
    for (const auto& [day, opening] : {std::pair{2, 0}, {3, 3}, {4, 3}, {5, 0}, {11, 10}, {12, 0}}) {
        EXPECT_EQ(openingOn(day), opening) << day;
    }
    // Without a period there is one window only: the 4th still finds it, the 11th finds no second
    // one.
    row.CyclePeriod = 0;
    EXPECT_EQ(openingOn(4), 3);
    EXPECT_EQ(openingOn(11), 0);
    for (const char* text : {"", "2024-1-1", "24/1/1", "2024/13/1", "2024/1/1 10"})
        EXPECT_FALSE(ParseBaseDay(text)) << text;
}

TEST_F(LifeCycle, AVeteranAlwaysHasTwoToFiveIconsAndOneBalloonPass) {
    Start();
    for (int day = 0; day < 420; ++day, Clock::Jump(TimeSpan::FromDays(1))) {
        int icons = 0;
        int passes = 0;
        for (const auto& event : GlobalMgr::ActivityMgr().Activities()) {
            // Both questions are answered from the level and the clock, so no frames are run
            // between the days.
            if (!event->IsUnlock() || !event->CheckIsInActivityTime()) continue;
            // Events of type -1 are left out of the icon count but can still count as a pass.
            icons += event->Config().Type != -1;
            passes += bool(event.As<BalloonPassActivity>());
        }
        ASSERT_TRUE(icons >= 2 && icons <= 5 && passes == 1) << "day " << day;
    }
}

TEST_F(LifeCycle, AnEventIsMetThenUnlockedThenJoinedAFrameLater) {
    Start(23);
    const auto league = Live<ScoreLeagueActivity>();
    EXPECT_EQ(league->GetShowType(), View::Hide);
    Win(league->Config().MeetLevel - 23);
    EXPECT_EQ(league->GetShowType(), View::PreUnlock);
    // Stops one level short of the unlock. The frames that follow use up pending steps, so the
    // counters registered next see only what the last win causes.
    Win(league->Config().UnlockLevel - 1 - DB::User().Level);
    Settle();

    // These are references to live counters, so they keep rising after this line.
    const int& unlocks = Count(EventActivity::ON_UNLOCK);
    const int& openings = Count(EventActivity::ON_OPEN);
    Win();
    EXPECT_TRUE(league->IsOpen());
    EXPECT_EQ(openings, 0);
    Settle();
    EXPECT_EQ(league->GetShowType(), View::JoinCountDown);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(openings, 2);  // The join is announced under the same name.
    EXPECT_TRUE(GlobalMgr::ActivityMgr().HasUnlockActivity());
}

TEST_F(LifeCycle, AHandStartedRunEndsOnTheWallClockAndWaitsForTheNextCycle) {
    editTables = [](ConfigMgr& tables) {
        TActivity row = tables.cfgTActivity.At(1050);
        // The run lasts one minute from the moment it is joined.
        row.Duration = 1;
        tables.cfgTActivity.Put("1050", row);
    };
    Start(kVeteranLevel, 1);
    const auto rush = Live<FireworkActivity>();
    EXPECT_TRUE(rush->IsOpen());
    rush->ManualJoining();
    EXPECT_TRUE(rush->IsJoin());

    // With the clock set back by 10 seconds, 65 seconds of running leave it only 55 past the
    // start, so the run goes on. Six more make 61 and end it.
    Clock::Jump(TimeSpan::FromSeconds(-10));
    app.Run(65s);
    EXPECT_TRUE(rush->IsJoin());
    app.Run(6s);
    EXPECT_EQ(rush->GetShowType(), View::Finish);

    rush->ConfirmResult();
    Settle();
    EXPECT_TRUE(rush->IsReset());
    Wait(TimeSpan::FromDays(5));
    EXPECT_TRUE(rush->IsOpen());
    Wait(TimeSpan::FromDays(1));  // Never started.
    EXPECT_TRUE(rush->IsReset());
}

TEST_F(LifeCycle, EventsWithoutARowOrADateReportItAndStayOut) {
    editTables = [](ConfigMgr& tables) {
        // Replaces the whole table, so one event has a row with an unreadable date and the others
        // find no row at all.
        tables.cfgTActivity = MakeTable<TActivity>({{.ID = 1001, .BaseDay = "soon", .CycleStart = 1, .Days = 1}});
    };
    Start();
    Win();
    EXPECT_THAT(app.TakeErrors(), testing::AllOf(SizeIs(12), testing::Contains("无法解析日期字符串")));
    for (const auto& event : GlobalMgr::ActivityMgr().Activities()) EXPECT_TRUE(event->IsReset());
}

TEST_F(PopUps, ComeOneAtATimeWithForcedCardsBeyondTheLimit) {
    editTables = [](ConfigMgr& tables) {
        tables.cfgTConstant.PushNewsMaxLimit = 2;
        tables.cfgTBundleConstant.NoAdsShowFirstLevel = 999;
    };
    Start();
    GamePushMgr::Instance().Init();
    const auto visitHome = [&] {
        shown.clear();
        GamePushMgr::Instance().CheckGamePush();
        EXPECT_THAT(shown, SizeIs(1));
        // Each dispatch stands for a closed pop-up and asks for the next. Nine are more than any
        // expected queue, so the list returned is complete.
        for (int closed = 0; closed < 9; ++closed) Global::DispatchEvent(GlobalEvent::CheckPush);
        return shown;
    };
    // Three pop-ups come although the limit is 2.
    EXPECT_THAT(visitHome(), ElementsAre("no ads", "RiseUp", "BalloonChallenge"));

    // Marks the no-ads offer and the treasure card as already shown, which leaves room for the
    // cards behind them.
    DB::User().LastPushNoAdsTime = Clock::Now().Ticks;
    DB::ActivityData().ActivityStartPushStatus.Set(ToInt(EActivityType::Treasure), true);
    EXPECT_THAT(visitHome(), ElementsAre("BattlePass", "ScoreLeague"));

    BundleDataModel::Instance().Init();
    BundleDataModel::Instance().CheckCreateBundle();
    const StringList offers = visitHome();
    ASSERT_THAT(offers, SizeIs(2));
    // The recorded text is "offer " and a price, so the price starts at index 6. The dearer offer
    // must come first.
    EXPECT_GE(std::stof(offers[0].substr(6)), std::stof(offers[1].substr(6)));
    GamePushMgr::Instance().CheckGamePush();
    EXPECT_EQ(shown, offers);  // Once a day.
}

}  // namespace

}  // namespace HotFix
