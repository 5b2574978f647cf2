// A player who lives with the events for more than a year, doing at home what the screens would do.
#include "game/managers/PlayerTimeMgr.h"
#include "game/managers/events/balloonpass/BalloonPassActivity.h"
#include "game/managers/events/battlepass/BattlePassActivity.h"
#include "game/managers/events/challenge/BalloonChallengeActivity.h"
#include "game/managers/events/charts/ChartsActivity.h"
#include "game/managers/events/chests/InfiniteRewardActivity.h"
#include "game/managers/events/firework/FireworkActivity.h"
#include "game/managers/events/league/ScoreLeagueActivity.h"
#include "game/managers/events/riseup/RiseUpActivity.h"
#include "game/managers/events/treasure/TreasureActivity.h"
#include "tests/game/managers/ManagersTest.h"

namespace HotFix {

namespace {

/// Sets the process's time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* before = std::getenv("TZ")) _before = before;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~TimeZone() {
        // A variable that was not set before is removed again rather than left empty.
        _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _before;
};

// Central European rules: one hour ahead of UTC, two from the last Sunday in March to the last in
// October, so a run of 400 days crosses both changes.
struct WithSummerTime {
    TimeZone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
};

// The zone is the first base, so it is set before the fixture creates its app and clock and is
// restored only after they are gone. The records are members of the fixture and therefore outlive
// the simulated restarts.
class LongRun : private WithSummerTime, public ManagersTest {
protected:
    struct Record {
        // Periods are told apart by their opening time, so joining on several days of one period
        // counts once.
        std::set<int64_t> joinedPeriods;
        std::set<std::pair<int64_t, int>> payments;  // period and prize
        std::set<ActivityState> restartedIn;
    };

    /// Joins what is open, wins ten levels with a loss now and then, and collects.
    void PlayADay() {
        ComeHome();
        for (const auto& event : Events()) {
            if (event->IsOpen()) event->ManualJoining();
            if (event->IsJoin()) records[event->Type()].joinedPeriods.insert(event->OpenTimeTicks());
        }
        for (int wins = 0; wins < 10;) {
            // Each level takes three minutes, so ten wins use up at least half an hour of any
            // event that runs against the clock.
            Clock::Jump(TimeSpan::FromMinutes(3));
            if (Random::Range(0, 5) == 0) {
                Lose();
                // A loss does not count towards the ten, so the day ends with ten wins however
                // many losses fall between them.
                continue;
            }
            Win(1, {{{GlobalMgr::ActivityMgr().GetActivityBalloonCount(), 12}}, LevelType::Main, 35});
            ++wins;
            RestartInNewStates();
        }
        // Lets time pass after the last level, so that runs which end meanwhile can be collected
        // on the same day.
        Clock::Jump(TimeSpan::FromHours(2));
        ComeHome();
    }

    void ComeHome() {
        // Events must take their due steps first, or a run that has just ended would not yet offer
        // its result. The closing calls let them move on from what was collected.
        LetEventsMove();
        CollectResults();
        CollectLadders();
        Dig();
        CollectTasks();
        FollowEvents();
        LetEventsMove();
    }

    void LetEventsMove() {
        GlobalMgr::ActivityMgr().RefreshActivityState();
        FollowEvents();
    }

    void FollowEvents() {
        // Advances one frame at a time and looks before each, because a state may last a single
        // frame.
        for (int frame = 0; frame < 4; ++frame, app.Frames()) RestartInNewStates();
    }

    void CollectResults() {
        const auto league = Live<ScoreLeagueActivity>();
        if (league->HasUnClaimReward()) {
            // The payment and the rank are noted before the claim, while the event still stands in
            // the run that is being paid.
            Paid(league);
            leagueRanks.push_back(league->GetPlayerSelf()->Rank);
            league->OnPlayerClaimReward();
        }
        if (league->HasFailFinish()) league->OnLoseViewSeen();

        const auto rush = Live<FireworkActivity>();
        if (rush->HasUnClaimReward()) Paid(rush);
        if (rush->IsClose()) rush->ConfirmResult();

        const auto race = Live<BalloonChallengeActivity>();
        if (race->CanClaim()) Paid(race);
        if (race->IsClose()) race->ClaimReward();

        const auto charts = Live<ChartsActivity>();
        // Here the claim comes first, since only its result tells whether there was a prize to
        // note.
        if (charts->IsClose() && charts->ClaimReward()) Paid(charts);
        charts->CloseDialog();
    }

    /// Asks for every reward that is due, claimed or not; only what reaches the inventory counts as paid.
    void CollectLadders() {
        const auto notePayment = [&](const Ref<ActivityBase>& event, int id, ItemPlacement placement) {
            // Taking the tally also empties it, so a reward that is asked for again but not
            // granted finds nothing and is not noted.
            if (!TakeGranted(placement).empty()) Paid(event, id);
        };
        const auto balloons = Live<BalloonPassActivity>();
        // The flag adds one at the top: level 3 asks for ids 0 to 2, and for id 3 as well if that
        // is the maximum.
        for (int id = 0; id < balloons->CurLevel() + balloons->IsReachMaxLevel(); ++id) {
            balloons->ClaimNormalReward(id);
            notePayment(balloons, id, ItemPlacement::ballooncollect);
        }
        const auto stars = Live<BattlePassActivity>();
        for (int id = 0; stars->IsUnlock() && id <= stars->CurLevel(); ++id) {
            // The current level is claimed only when its progress is full. The levels below it are
            // asked for every time.
            if (id < stars->CurLevel() || stars->GetProgress() == 1) stars->ClaimNormalReward(id);
            notePayment(stars, id, ItemPlacement::luckystar);
        }
        const auto ladder = Live<RiseUpActivity>();
        for (int id = 0; id < ladder->CollectId() + ladder->IsReachTop(); ++id) {
            ladder->GetReward(id);
            notePayment(ladder, id, ItemPlacement::riseup_reward);
        }
        const auto chain = Live<InfiniteRewardActivity>();
        for (const auto& chest : chain->ChestList()) {
            // The chain is taken in order, so the first chest that must be bought or belongs to a
            // later day ends the walk. The join is tested again each time, as a claim may end the
            // run.
            if (!chain->IsJoin() || chest->IsPurchaseType() || chest->Config->Day > chain->CurrentDay()) break;
            chain->ClaimChest(chest->Id);
            notePayment(chain, chest->Id, ItemPlacement::infinite_reward);
        }
    }

    void Dig() {
        const auto dig = Live<TreasureActivity>();
        while (dig->ShowRedPoint()) {
            DB::User().UseItem(ItemID::Pickaxe, 1, 0, ItemPlacement::treasure_use);
            // Cells are opened in order, so the number already open is the index of the next: with
            // three open, cell 3 follows.
            dig->OpenCell(DB::TreasureData().OpenIndex.Count());
            if (!dig->CurLevelData()->IsFinish()) continue;
            Paid(dig, dig->CurLevelData()->CurrentLevel());
            // The level number is used for the payment and the claim before FinishLevel, which may
            // move on to the next level.
            DB::TreasureData().ClaimRewardLevel.Add(dig->CurLevelData()->CurrentLevel());
            dig->FinishLevel();
        }
        if (dig->IsClose()) dig->ForceFinishActivity();
    }

    void CollectTasks() {
        for (const auto tab : {TabGroupType::AllTime, TabGroupType::Weekly}) {
            for (const auto& chain : GlobalMgr::TaskMgr().GetTabGroup(tab)->TaskGroupList()) {
                // The current task is fetched anew on each pass, because a claim can bring up the
                // next one with a reward of its own.
                while (chain->HasReward()) {
                    ++taskClaims[chain->CurrentTask()->Key()];
                    chain->CurrentTask()->Claim();
                }
            }
        }
    }

    void Paid(const Ref<ActivityBase>& event, int prize = 0) {
        // The insertion fails if this period and prize are already present, which is how a double
        // payment shows. Events with a single prize per period use prize 0.
        EXPECT_TRUE(records[event->Type()].payments.emplace(event->OpenTimeTicks(), prize).second)
            << event->Name() << " paid prize " << prize << " twice on " << Clock::Now().ToString();
    }

    /// Restarts the game when an unlocked event is in a state in which no restart has caught it yet.
    void RestartInNewStates() {
        bool isNew = false;
        for (const auto& event : Events()) {
            // The insertion runs for each unlocked event even when an earlier one was new, so one
            // restart covers all the states found.
            if (event->IsUnlock()) isNew |= records[event->Type()].restartedIn.insert(event->ActivityState()).second;
        }
        // Done after the loop, since a restart initialises the managers again and must not happen
        // while their list is being walked.
        if (isNew) RestartAtOnce();
    }

    /// Sleeps until ten on the day after the last one played, or some days later.
    void SpendTheNight(int day) {
        // Day 52 is followed by nine nights away, days 16 and 33 by three, and ordinary days by
        // one.
        const int nights = day % 53 == 52 ? 9 : day % 17 == 16 ? 3 : 1;
        const DateTime morning = Clock::Now().Date().AddDays(nights).AddHours(10);
        // Measured in UTC, so a night with a clock change is an hour shorter or longer: from 22:00
        // to 10:00 is 11 hours in spring instead of 12.
        const TimeSpan night = Clock::ToUtc(morning) - Clock::UtcNow();
        // Longer absences are spent with the game closed, so events can open and end without being
        // seen.
        if (nights > 1) return Restart(night);
        Clock::Jump(night);
        if (day % 3 == 0) LetEventsMove();  // Home is entered before the new day is noticed.
        Wait({});
        if (day % 11 == 0) Restart();
    }

    /// The store's file never shrinks, so this is the most that it has held.
    uintmax_t SaveSize() {
        Restart();  // Closing the store folds its journal into the file.
        return std::filesystem::file_size(app.DataFolder() / "prefs.db");
    }

    static const std::vector<Ref<ActivityBase>>& Events() { return GlobalMgr::ActivityMgr().Activities(); }

    std::map<EActivityType, Record> records;
    std::map<std::string, int> taskClaims;
    IntList leagueRanks;
};

TEST_F(LongRun, FourHundredDaysOfEventsAndTasks) {
    Start(1);
    std::set<int64_t> zoneOffsets;
    uintmax_t earlySave = 0;
    // The loop ends by the calendar, while the counter numbers the days actually played. The two
    // drift apart through the longer absences and the step back below.
    for (int day = 0; Clock::Now() < FirstDay().AddDays(400); ++day) {
        PlayADay();
        // The clock goes back four days, so periods already paid can come round again and Paid
        // would catch a second payment.
        if (day == 100) Wait(TimeSpan::FromDays(-4));
        SpendTheNight(day);
        zoneOffsets.insert((Clock::Now() - Clock::UtcNow()).Hours());
        if (day == 50) earlySave = SaveSize();
    }
    // Two different offsets prove that the run really passed through summer and winter time.
    EXPECT_THAT(zoneOffsets, SizeIs(2));
    // After day 50 the save may grow by less than a quarter, which rules out data piling up with
    // each cycle.
    EXPECT_LT(SaveSize(), earlySave * 5 / 4);
    EXPECT_LE(DB::AI().AiData->size(), 100 + 100 + 4 + 4);  // the league, the charts and the two races
    EXPECT_THAT(DB::Charts().TotalBotScoreDic(), SizeIs(Config().cfgTActivityConstant.RankPlayerNum));

    for (const auto& event : Events()) {
        if (event->Type() == EActivityType::PlaneRace) continue;
        const Record& record = records[event->Type()];
        std::set<int64_t> paidPeriods;
        for (const auto& [period, prize] : record.payments) paidPeriods.insert(period);
        // A cycle of 7 days gives 57 periods in 400 days: more than 38 must be joined, and with 40
        // joined more than 10 must be paid.
        const int periods = 400 / event->Config().CyclePeriod;
        EXPECT_GT(std::ssize(record.joinedPeriods), periods * 2 / 3) << event->Name();
        EXPECT_GT(std::ssize(paidPeriods), std::ssize(record.joinedPeriods) / 4) << event->Name();
        // The races against the clock are neither given away nor out of reach.
        if (event->Config().JoinType == 1)
            EXPECT_LT(paidPeriods.size(), record.joinedPeriods.size() * 3 / 4) << event->Name();
        // Four different states must each have been interrupted by a restart while the event was
        // unlocked.
        EXPECT_THAT(record.restartedIn, SizeIs(4)) << event->Name();
    }

    std::ranges::sort(leagueRanks);
    // The median rank must lie between 30 and 70, so an ordinary player ends around the middle.
    EXPECT_NEAR(leagueRanks.at(leagueRanks.size() / 2), 50, 20);
    // A weekly task comes back about 57 times in 400 days, while the lasting one below may be
    // claimed only once.
    EXPECT_NEAR(taskClaims["TaskItem_WeeklyPassLevel_2101"], 400 / 7, 3);
    EXPECT_EQ(taskClaims["TaskItem_TotalPassLevel_101"], 1);
}

}  // namespace

}  // namespace HotFix
