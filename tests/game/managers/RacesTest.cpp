/*
 * Plays the timed competitions through joining, scoring, closing and claiming. Scores come from
 * Win or are added directly, FixScores pins the opponents so that places can be predicted, and
 * Wait or Restart moves the clock past the end of a period. A closed activity holds its result
 * until it is claimed or acknowledged, and then the next period can begin. After a Restart the
 * tests fetch the activity again through Live.
 */
#include "game/contracts/ScreenEvents.h"
#include "game/managers/events/challenge/BalloonChallengeActivity.h"
#include "game/managers/events/charts/ChartsActivity.h"
#include "game/managers/events/firework/FireworkActivity.h"
#include "game/managers/events/league/NameOrder.h"
#include "game/managers/events/league/ScoreLeagueActivity.h"
#include "game/managers/events/plane/PlaneRaceActivity.h"
#include "tests/game/managers/ManagersTest.h"

namespace HotFix {

namespace {

using League = ManagersTest;
using ChallengeRace = ManagersTest;
using Rush = ManagersTest;
using WeeklyCharts = ManagersTest;
using Planes = ManagersTest;
using Group = AIMgr::GroupType;

/// Stops the group's curves and sets each opponent's score.
void FixScores(Group group, const IntList& scores) {
    // Scores are matched to opponents by position, so the group must already have at least as many
    // opponents as there are scores; otherwise at() throws.
    const auto opponents = GlobalMgr::AIMgr().GetAIInfo(group, 0);
    for (size_t index = 0; index < scores.size(); ++index) {
        PlayerAI& opponent = DB::AI().AiData.Edit().at(opponents.at(index).Id);
        // With a MaxScore of zero the curve adds nothing, which leaves ExtScore as the score.
        opponent.MaxScore = 0;
        opponent.ExtScore = scores[index];
    }
    // Saved so that the scores also hold after a Restart, which the rush test relies on.
    DB::AI().SaveAiData();
}

TEST_F(League, AStreakScoresMoreUntilALoss) {
    Start();
    // A reference to the running count, so the check after the loop sees joins made in the
    // meantime.
    const int& joins = Count(ScoreLeagueActivity::EVENT_PLAYER_JOIN);
    const auto self = Live<ScoreLeagueActivity>()->GetPlayerSelf();
    IntList gains;
    for (int win = 0; win < 7; ++win) {
        // The sixth win in a row gains 1000 like the fifth, and the loss before the seventh brings
        // the gain back to 100.
        if (win == 6) Lose();
        const int before = self->Score;
        Win();
        gains.push_back(self->Score - before);
    }
    EXPECT_THAT(gains, ElementsAre(100, 200, 400, 600, 1000, 1000, 100));
    EXPECT_EQ(joins, 1);

    DB::User().Name = "Robin";
    ScreenEvents::ModifyName.Dispatch();
    Restart();
    // 100 + 200 + 400 + 600 + 1000 + 1000 + 100 = 3400, so the restart kept the whole score.
    EXPECT_EQ(Live<ScoreLeagueActivity>()->GetPlayerSelf()->Score, 3400);
    EXPECT_EQ(Live<ScoreLeagueActivity>()->GetPlayerSelf()->PlayerName, "Robin");
    EXPECT_THAT(Live<ScoreLeagueActivity>()->Players(), SizeIs(101));
}

TEST_F(League, TheLastPlaceLosesAndTheFirstRisesATierAPeriodUpToLegend) {
    Start();
    const auto league = Live<ScoreLeagueActivity>();
    // The player has scored nothing in this period and ends last, without a reward.
    Wait(TimeSpan::FromDays(2));
    EXPECT_TRUE(league->HasFailFinish());
    EXPECT_FALSE(league->GetRankReward(league->GetPlayerSelf()));
    league->OnLoseViewSeen();
    Settle();

    // Tier 5 comes twice because a first place there has no higher tier to rise to.
    for (const int tier : {1, 2, 3, 4, 5, 5}) {
        EXPECT_EQ(ToInt(league->LeagueType()), tier);
        league->GetPlayerSelf()->AddScore(99999);
        Wait(TimeSpan::FromDays(2));
        ASSERT_TRUE(league->IsClose() && league->HasUnClaimReward());
        // The first place's reward in tier 3, for example, has ID 301.
        EXPECT_EQ(league->GetRankReward(league->GetPlayerSelf())->ID, tier * 100 + 1);
        league->OnPlayerClaimReward();
        Settle();
    }

    // Tier tasks that start late still count.
    for (int id = 5501; id <= 5505; ++id) {
        Restart();
        const auto task = CurrentTask(TaskItemType::LeagueFirstLevelUpTimes);
        ASSERT_EQ(task->Id(), id);
        EXPECT_EQ(task->State(), TaskItemState::Finish);
        // Claiming makes the next row of the chain current, which the following round checks after
        // its own restart.
        task->Claim();
    }
}

TEST_F(League, ASaveWithoutATierBecomesBronze) {
    Start(1);
    // The saved player has a score, but the data names no tier.
    DB::DBScoreLeague().ScoreLeagueData = R"({"Players": [{"Score": 3}]})";
    DB::User().Level = kVeteranLevel;
    Restart();
    EXPECT_EQ(Live<ScoreLeagueActivity>()->LeagueType(), LeagueType::Bronze);
}

TEST(NameOrder, GoesByLettersBeforeCaseAndAccents) {
    StringList names{"Zoe", "Élodie", "player1", "Emma", "Bo", "Eleni", "bo"};
    // Letters decide first: Élodie stands between Eleni and Emma because o follows e and l
    // precedes m. Case only breaks ties, with bo before Bo.
    std::ranges::sort(names, {}, NameSortKey);
    EXPECT_THAT(names, ElementsAre("bo", "Bo", "Eleni", "Élodie", "Emma", "player1", "Zoe"));
}

TEST_F(ChallengeRace, TheFifthWinClosesItAndNoOpponentMovesAfterwards) {
    Start();
    const auto race = Live<BalloonChallengeActivity>();
    Win();
    race->ManualJoining();
    // The win before joining doesn't count, so the player stands at 4, one short of the finish.
    race->AddScore(4);
    // The opponents are one step from the finish as well, so a late move of theirs would show as a
    // 5.
    FixScores(Group::BalloonChallenge, {4, 4, 4, 4});
    Settle();
    EXPECT_TRUE(race->IsJoin());

    Win();
    EXPECT_TRUE(race->CanClaim());
    for (const auto& racer : race->GetAIList()) EXPECT_EQ(racer.CurrScore, 4);
    Settle();
    EXPECT_EQ(CurrentTask(TaskItemType::HotBalloonFirstWinTimes)->Progress(), 1);
    race->ClaimReward();
    Settle();
    EXPECT_TRUE(race->IsReset());
    // Still 1, so claiming doesn't count the same win a second time.
    EXPECT_EQ(CurrentTask(TaskItemType::HotBalloonFirstWinTimes)->Progress(), 1);
}

TEST_F(ChallengeRace, TheLeaderFinishesAheadOfAPlayerWhoDawdlesPastFortyMinutes) {
    Start();
    const auto race = Live<BalloonChallengeActivity>();
    race->ManualJoining();
    FixScores(Group::BalloonChallenge, {1, 3, 3, 2});
    // Goes minute by minute with frames in between, so the race is updated along the way instead
    // of seeing one long jump.
    const auto pass = [&](int minutes) {
        for (int minute = 0; minute < minutes; ++minute) {
            Clock::Sleep(TimeSpan::FromMinutes(1));
            app.Frames();
        }
    };
    pass(39);
    EXPECT_TRUE(race->IsJoin());
    pass(19);
    EXPECT_TRUE(race->IsClose() && race->HasFailFinish());
    // The score was pinned at 3 and the curve is stopped, so the 5 comes from the race letting its
    // leader finish. By now 39 + 19 = 58 minutes have passed.
    EXPECT_EQ(race->GetAIList().at(1).CurrScore, 5);
}

TEST_F(Rush, ATieIsLostAndAWinNoticedAtTheStartReachesItsTask) {
    Start(kVeteranLevel, 1);
    // The best opponent has 6, so 6 is a tie and counts as a loss, while 7 wins and moves the task
    // by 7 - 6 = 1.
    for (const int score : {6, 7}) {
        Live<FireworkActivity>()->ManualJoining();
        FixScores(Group::Firework, {6, 0, 0, 0});
        Live<FireworkActivity>()->AddScore(score);
        // The rush ends while the game is closed, so its result is first noticed during the start.
        Restart(TimeSpan::FromHours(3));

        const auto rush = Live<FireworkActivity>();
        EXPECT_EQ(rush->HasUnClaimReward(), score == 7);
        EXPECT_EQ(rush->HasFailFinish(), score == 6);
        EXPECT_EQ(CurrentTask(TaskItemType::FireworkFirstWinTimes)->Progress(), score - 6);
        rush->ConfirmResult();
        // Lets a new rush come round for the second score to join.
        Wait(TimeSpan::FromDays(5));
    }
}

TEST_F(WeeklyCharts, AClosedWeekKeepsItsPlaceThroughWinsAndRestartsUntilClaimed) {
    Start();
    const auto weeklyRank = [] { return Live<ChartsActivity>()->GetSelfRank(ChartType::Weekly); };
    // Text of the group's first opponent, so a change in its saved data shows up in a comparison.
    const auto opponents = [] { return ToJsonText(DB::AI().AiData().at(DB::AI().GroupData().at("Charts").Ais[0])); };
    Win(1, {.Intelligence = 4000});
    app.Frames();
    const std::string thisWeek = opponents();
    Restart(TimeSpan::FromDays(7));
    const int place = weeklyRank();
    const int reward = Live<ChartsActivity>()->GetRankReward(place)->ID;

    // These wins fall into the new week while the old one is still unclaimed, so they must not
    // move the old place.
    Win(40, {.Intelligence = 1});
    Restart();
    EXPECT_EQ(weeklyRank(), place);
    EXPECT_EQ(opponents(), thisWeek);

    const auto charts = Live<ChartsActivity>();
    charts->CloseDialog();
    Settle();
    EXPECT_TRUE(charts->IsClose());
    EXPECT_EQ(charts->ClaimReward()->ID, reward);
    EXPECT_FALSE(charts->ClaimReward());
    Restart();
    EXPECT_TRUE(Live<ChartsActivity>()->IsJoin());
    EXPECT_NE(opponents(), thisWeek);
    // The 40 points won during the wait count for the new week, and the lifetime total is 4000 +
    // 40 = 4040.
    EXPECT_EQ(DB::Charts().WeeklySelfScore(), 40);
    EXPECT_EQ(DB::User().Intelligence(), 4040);
}

TEST_F(WeeklyCharts, AWeekWithoutARewardGivesWayWithoutAClaim) {
    Start();
    // Without a win there is no reward to hold the week open, so closing the dialog is enough to
    // begin the next one.
    Wait(TimeSpan::FromDays(7));
    EXPECT_TRUE(Live<ChartsActivity>()->IsClose());
    Live<ChartsActivity>()->CloseDialog();
    Settle();
    EXPECT_TRUE(Live<ChartsActivity>()->IsJoin());
}

TEST_F(Planes, RaceWhenTheirRowLetsThem) {
    editTables = [](ConfigMgr& tables) {
        // The cycle of 4 days begins on 9 June and is open for its first 2 days, so it ends as 11
        // June begins. The test starts on the second of them, 10 June.
        tables.cfgTActivity.Put("1002",
                                {.ID = 1002, .BaseDay = "2024/6/9", .CyclePeriod = 4, .CycleStart = 1, .Days = 2});
        tables.cfgTAllTimeTask =
            MakeTable<TAllTimeTask>({{.ID = 1, .TaskType = 52, .TaskNum = 9}, {.ID = 2, .TaskType = 53, .TaskNum = 9}});
    };
    Start(1, (DateTime::Of(2024, 6, 10) - FirstDay()).Days());
    const auto race = Live<PlaneRaceActivity>();
    EXPECT_EQ(race->GetEndTime(), DateTime::Of(2024, 6, 11).Ticks);

    Win(12);
    FixScores(Group::Aircraft, {12, 12, 7, 3});
    // The two opponents tied at 12 rank ahead of the player.
    EXPECT_EQ(race->GetRank(), 3);
    EXPECT_FALSE(race->CanClaim());
    Win(39);
    // 12 + 39 would be 51, but the score stops at 50, where the race is won.
    EXPECT_EQ(DB::PlaneRace().SelfTotalScore(), 50);
    EXPECT_TRUE(race->CanClaim());

    // This is 14 June, inside the next window of 13 and 14 June, yet the race stays closed until
    // the old reward is claimed.
    Wait(TimeSpan::FromDays(4));
    EXPECT_TRUE(race->IsClose());
    EXPECT_EQ(CurrentTask(TaskItemType::PlaneRaceJoinTimes)->Progress(), 1);
    EXPECT_EQ(CurrentTask(TaskItemType::PlaneRaceFirstWinTimes)->Progress(), 1);
    race->ClaimReward();
    Settle();
    EXPECT_TRUE(race->IsJoin());
    EXPECT_EQ(DB::PlaneRace().SelfTotalScore(), 0);
}

}  // namespace

}  // namespace HotFix
