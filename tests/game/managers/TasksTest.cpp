/*
 * Feeds game events to the task manager and checks what each kind of task counts, how chains move
 * on when claimed, and what saves and new weeks do to them. The tests replace the task tables
 * through editTables before Start. CurrentTask gives the row at which a kind's chain stands, and
 * Claim moves the chain to its next row, so it has to be fetched anew after a claim.
 */
#include "engine/storage/Prefs.h"
#include "framework/events/UIEvent.h"
#include "tests/game/managers/ManagersTest.h"

namespace HotFix {

namespace {

using Tasks = ManagersTest;
using enum TaskItemType;

TEST_F(Tasks, EachKindCountsItsOwnEvents) {
    editTables = [](ConfigMgr& tables) {
        tables.cfgTAllTimeTask = {};
        tables.cfgTWeeklyTask = {};
        for (const TaskItemType kind : MembersOf<TaskItemType>()) {
            // The kind's number serves as both row ID and task type, and the goal of 999 lies
            // beyond the counts reached here, so no chain moves on.
            const int id = ToInt(kind);
            if (NameOf(kind).starts_with("Weekly")) {
                tables.cfgTWeeklyTask.Put(std::to_string(id), {.ID = id, .TaskType = id, .TaskNum = 999});
            } else {
                tables.cfgTAllTimeTask.Put(std::to_string(id), {.ID = id, .TaskType = id, .TaskNum = 999});
            }
        }
    };
    Start(1);
    // Intelligence held before any win, which the restart lets the tasks take in.
    DB::User().Intelligence = 100;
    Restart();
    Win(2, {.Intelligence = 20});
    Lose();
    Win(1, {.GameType = LevelType::Challenge, .Intelligence = 5});
    Global::DispatchEvent(GlobalEvent::DeleteTile, 6);
    // Without a number of tiles the event adds nothing: the expected count stays at 6.
    Global::DispatchEvent(GlobalEvent::DeleteTile);
    int times = 0;
    for (const char* use : {GlobalEvent::USE_UNDO, GlobalEvent::USE_HINT, GlobalEvent::USE_SHUFFLE}) {
        // Each event is sent one time more than the one before, from 1 for undo to 8 for the last
        // key, so a task that listens to the wrong event shows a wrong count.
        for (int left = ++times; left > 0; --left) UIEvent::DispatchEvent<GlobalEvent>(use);
    }
    for (const char* key : {"fireworkPlayerAddScore", "planeRaceEventPlayerJoin", "SCORE_LEAGUE_PLAYER_JOIN",
                            "INIFINITE_REWARD_CLAIM_CHEST", "balloonChallengePlayAddScore"}) {
        for (int left = ++times; left > 0; --left) Global::DispatchEvent(key);
    }
    Restart(TimeSpan::FromDays(2));

    // Kind 10 follows the whole total, 100 + 2 * 20 + 5 = 145, whereas kind 206 has the 45 gained.
    const std::map<int, int> expected{{1, 2},  {2, 6},    {3, 1},   {4, 2},   {5, 3},   {6, 2},   {7, 1},   {8, 1},
                                      {9, 1},  {10, 145}, {21, 3},  {22, 6},  {23, 1},  {24, 2},  {25, 3},  {26, 2},
                                      {50, 4}, {51, 0},   {52, 5},  {53, 0},  {54, 6},  {55, 0},  {56, 7},  {57, 8},
                                      {58, 0}, {200, 4},  {201, 5}, {202, 6}, {203, 7}, {204, 1}, {205, 8}, {206, 45}};
    for (const TaskItemType kind : MembersOf<TaskItemType>()) {
        // A kind without an entry makes at() throw, so a new member of the enum needs an expected
        // count here.
        EXPECT_EQ(CurrentTask(kind)->Progress(), expected.at(ToInt(kind))) << NameOf(kind);
    }
}

TEST_F(Tasks, AChainHandsOnItsProgressAndSortsByWhatCanBeClaimed) {
    editTables = [](ConfigMgr& tables) {
        tables.cfgTWeeklyTask = {};
        tables.cfgTAllTimeTask =
            MakeTable<TAllTimeTask>({{9, 3, 2, 1, 0, 5}, {3, 2, 1, 3, 1, 5}, {1, 2, 1, 1, 0, 3}, {2, 2, 1, 2, 0, 6}});
    };
    Start(1);
    // Nine tiles are enough for the first goal of 3 and also for the second of 6, so after one
    // claim the next row is finished at once with the full 9.
    Global::DispatchEvent(GlobalEvent::DeleteTile, 9);
    EXPECT_TRUE(GlobalMgr::TaskMgr().HasReward());
    CurrentTask(TotalEliminateTile)->Claim();
    EXPECT_EQ(CurrentTask(TotalEliminateTile)->State(), TaskItemState::Finish);
    // The key joins the kind's name and the row ID, and the state is saved as a number, 2 for
    // Finish.
    EXPECT_EQ(Prefs::GetString("TaskItem_TotalEliminateTile_2"), "{\n  \"State\": 2,\n  \"Progress\": 9\n}");
    CurrentTask(TotalEliminateTile)->Claim();
    // The third row, which differs from the others in its fifth value, starts from 0 instead of
    // taking over the 9.
    EXPECT_EQ(CurrentTask(TotalEliminateTile)->Progress(), 0);

    const auto firstListed = [] {
        TabGroup& tab = *GlobalMgr::TaskMgr().GetTabGroup(TabGroupType::AllTime);
        tab.Sort();
        return tab.TaskGroupList().front()->CurrentTask()->Id();
    };
    EXPECT_EQ(firstListed(), 3);
    CurrentTask(TotalEliminateTile)->Claim();
    Restart();
    // The claimed end of a chain stays current but sorts behind row 9, which is still open.
    EXPECT_EQ(firstListed(), 9);
    EXPECT_EQ(CurrentTask(TotalEliminateTile)->Id(), 3);
    EXPECT_FALSE(GlobalMgr::TaskMgr().HasReward());
}

TEST_F(Tasks, WeeklyChainsReturnOnMondayUnlessARewardWaits) {
    Start(1);
    const int first = CurrentTask(WeeklyPassLevel)->Id();
    // Two weeks pass with the game running and a third ends while it is closed.
    for (const bool keepsRunning : {true, true, false}) {
        // Wins just what the goal still lacks, as later rounds begin with the one win made on the
        // Monday before.
        Win(CurrentTask(WeeklyPassLevel)->TargetNum() - CurrentTask(WeeklyPassLevel)->Progress());
        CurrentTask(WeeklyPassLevel)->Claim();
        Win(2);
        EXPECT_EQ(CurrentTask(WeeklyPassLevel)->Progress(), 2);
        // Finishes the tile task and leaves it unclaimed, so that it must outlast the new week.
        Global::DispatchEvent(GlobalEvent::DeleteTile, 5000);
        Wait(TimeSpan::FromDays(1));
        EXPECT_EQ(CurrentTask(WeeklyLogin)->Progress(), 2);

        // Together with the day above this makes 7 days, so it is Monday again.
        keepsRunning ? Wait(TimeSpan::FromDays(6)) : Restart(TimeSpan::FromDays(6));
        Win();
        EXPECT_EQ(CurrentTask(WeeklyPassLevel)->Id(), first);
        EXPECT_EQ(CurrentTask(WeeklyPassLevel)->Progress(), 1);
        EXPECT_EQ(CurrentTask(WeeklyLogin)->Progress(), 1);
        EXPECT_EQ(CurrentTask(WeeklyEliminateTile)->State(), TaskItemState::Finish);
    }
}

TEST_F(Tasks, DamagedSavesAndUnknownKindsAreReportedAndPassedOver) {
    editTables = [](ConfigMgr& tables) {
        tables.cfgTAllTimeTask = MakeTable<TAllTimeTask>({{1, 21}, {2, 3, 0, 1, 0, 5}, {3, 4, 0, 1, 0, 5}});
    };
    // Saves are planted before Start, which loads them. This text breaks off inside a string and
    // can't be parsed, so its task begins as Active.
    Prefs::SetString("TaskItem_TotalUseUndo_2", "{\"State\": \"x");
    // This one is valid but has no State, and its task comes up as Claimed.
    Prefs::SetString("TaskItem_TotalUseStack_3", "{\"Progress\": 4}");
    Start(1);
    EXPECT_THAT(app.TakeErrors(), SizeIs(2));
    EXPECT_EQ(CurrentTask(TotalUseUndo)->State(), TaskItemState::Active);
    EXPECT_EQ(CurrentTask(TotalUseStack)->State(), TaskItemState::Claimed);
}

}  // namespace

}  // namespace HotFix
