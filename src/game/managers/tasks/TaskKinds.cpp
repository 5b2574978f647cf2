/*
 * Ties each kind of task to the game events that advance it. A row of the table names the kind,
 * its tab, a function that hooks up listeners, and optionally one that sets the progress when the
 * task begins. TaskItem runs the second before the first, and runs it again whenever a started
 * task is restored. The listeners hold a strong reference to their task and feed AddProgress or
 * SetProgress, which ignore a task that has not started.
 */
#include "game/managers/tasks/TaskKinds.h"

#include "core/Logger.h"
#include "framework/events/Global.h"
#include "framework/events/UIEvent.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/PlayerTimeMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/events/challenge/BalloonChallengeActivity.h"
#include "game/managers/events/chests/InfiniteRewardActivity.h"
#include "game/managers/events/firework/FireworkActivity.h"
#include "game/managers/events/league/ScoreLeagueActivity.h"
#include "game/managers/events/plane/PlaneRaceActivity.h"
#include "game/managers/tasks/TaskItem.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {

using TaskRef = Ref<TaskItem>;

template <class T>
Ref<T> LiveEvent() {
    return GlobalMgr::ActivityMgr().GetActivity<T>();
}

// Ways to listen.

auto CountEach(const char* key) {
    // The lambda keeps the bare pointer, so `key` must outlive it, as the string constants in the
    // table do.
    return [key](const TaskRef& task) { Global::AddEventListener(key, [task] { task->AddProgress(1); }); };
}

// `counts` is a plain function pointer, so a filter can't capture anything and has to judge by the
// payload or global state.
auto CountEach(const char* key, bool (*counts)(const Any& payload)) {
    return [=](const TaskRef& task) {
        Global::AddEventListener(key, [=](const BaseEvent& event) {
            if (counts(event.evtObj)) task->AddProgress(1);
        });
    };
}

auto CountBooster(const char* use) {
    return
        [use](const TaskRef& task) { UIEvent::AddEventListener<GlobalEvent>(use, [task] { task->AddProgress(1); }); };
}

bool IsDailyChallenge(const Any& win) {
    // A payload of another type gives an empty result and is not counted.
    const auto statistics = win.TryAs<GameStatisticsData>();
    return statistics && statistics->GameType == LevelType::Challenge;
}

bool IsPlaneRaceWon(const Any& closedEvent) {
    // The event is not particular to this race, so the type of its payload tells a plane race from
    // the others.
    const auto race = closedEvent.TryAs<Ref<PlaneRaceActivity>>();
    return race && (*race)->GetRank() == 1;
}

bool IsRushWon(const Any&) {
    return LiveEvent<FireworkActivity>()->GetRank() == 1;
}

void CountBalloons(const TaskRef& task) {
    Global::AddEventListener(GlobalEvent::DeleteTile, [task](const BaseEvent& popped) {
        // The payload is the number of tiles removed; anything but an int adds 0.
        task->AddProgress(popped.evtObj.TryAs<int>().value_or(0));
    });
}

void FollowMainLevels(const TaskRef& task) {
    Global::AddEventListener(GlobalEvent::GameVictory, [task] {
        Logger::Log("游戏胜利......");
        // Sets the total instead of adding 1, so a win that went uncounted is made up at the next.
        // A saved level of 12 gives 11.
        task->SetProgress(DB::User().Level - 1);
    });
}

void CountStreak(const TaskRef& task) {
    CountEach(GlobalEvent::GameVictory)(task);
    // A defeat sends the streak back to 0, but a task that has already reached Finish stays
    // claimable.
    Global::AddEventListener(GlobalEvent::GameFail, [task] { task->SetProgress(0); });
}

// The charts have heard of a win, and added its points, before these two do.
void FollowWisdom(const TaskRef& task) {
    Global::AddEventListener(GlobalEvent::GameVictory, [task] { task->SetProgress(DB::User().Intelligence); });
}

void CountWisdomGained(const TaskRef& task) {
    // `before` starts at the points held when listening begins, so earlier ones don't count. From
    // 100 to 130 adds 30, and the next win is measured from 130. It moves on even while the task
    // ignores progress, so a later week doesn't receive old points.
    Global::AddEventListener(GlobalEvent::GameVictory, [task, before = DB::User().Intelligence()]() mutable {
        const int now = DB::User().Intelligence;
        task->AddProgress(now - std::exchange(before, now));
    });
}

void CountChallengesWon(const TaskRef& task) {
    // This listens on the event object itself, not on the global bus. A change of state counts if
    // it finds the challenge closed with the player in first place.
    LiveEvent<BalloonChallengeActivity>()->OnStateChanged.Add([task] {
        const auto challenge = LiveEvent<BalloonChallengeActivity>();
        if (challenge->IsClose() && challenge->GetRank() == 1) task->AddProgress(1);
    });
}

/// The tasks 5501 to 5505 each ask for one tier of the league, or a higher one.
Task<> WatchLeagueTier(TaskRef task) {
    constexpr int kIdBeforeBronze = 5500;
    // The task's id carries the tier: 5503 gives the value 3. An id outside the leagues watches
    // nothing.
    const auto tier = static_cast<LeagueType>(task->Id() - kIdBeforeBronze);
    if (tier < LeagueType::Bronze || tier > LeagueType::Legend) co_return;

    co_await NextFrame();  // A league that opens at the start is joined by then.
    // `check` copies the task and the tier because the listener below outlives this coroutine.
    const auto check = [task, tier] {
        const auto league = LiveEvent<ScoreLeagueActivity>();
        if (league->IsJoin() && league->LeagueType() >= tier) task->AddProgress(1);
    };
    check();
    if (tier != LeagueType::Bronze) Global::AddEventListener(EventActivity::ON_OPEN, check);
}

void CountDaysEntered(const TaskRef& task) {
    GlobalMgr::PlayerTimeMgr().OnEnteredNextDay.Add([task] {
        // On the first day of a week WithToday sets the progress to 1, so adding here as well
        // could count that day twice.
        if (!GlobalMgr::PlayerTimeMgr().IsNewWeek()) task->AddProgress(1);
    });
}

// Ways to begin.

void AtTotalDays(TaskItem& task) {
    // With no listener, the total is brought up to date when the task starts or is restored.
    task.SetProgress(GlobalMgr::PlayerTimeMgr().TotalLoginDays());
}

void AtDaysInARow(TaskItem& task) {
    // The progress follows the current run of days, so a broken run lowers it.
    task.SetProgress(GlobalMgr::PlayerTimeMgr().ContinuousLoginDays());
}

void AnewEachWeek(TaskItem& task) {
    // Begin also runs on each restore, so the test keeps progress made earlier in the same week.
    if (GlobalMgr::PlayerTimeMgr().IsNewWeek()) task.SetProgress(0);
}

void WithToday(TaskItem& task) {
    const PlayerTimeMgr& time = GlobalMgr::PlayerTimeMgr();
    // The week is tested first, as its first day is a new day too and would otherwise add to last
    // week's count. A saved 3 becomes 4 on the next day, stays 3 on a second start that day, and
    // becomes 1 in a new week.
    if (time.IsNewWeek()) {
        task.SetProgress(1);
    } else if (time.IsNewDay()) {
        task.AddProgress(1);
    }
}

const std::vector<TaskKind>& Kinds() {
    using enum TaskItemType;
    using enum TabGroupType;
    // Built once and left unchanged, because each TaskItem keeps a reference to its entry; growing
    // or replacing the vector later would leave those dangling.
    static const std::vector<TaskKind> kinds = {
        {TotalPassLevel, AllTime, FollowMainLevels},
        {TotalEliminateTile, AllTime, CountBalloons},
        {TotalUseUndo, AllTime, CountBooster(GlobalEvent::USE_UNDO)},
        {TotalUseStack, AllTime, CountBooster(GlobalEvent::USE_HINT)},
        {TotalUseShuffle, AllTime, CountBooster(GlobalEvent::USE_SHUFFLE)},
        {TotalLogin, AllTime, nullptr, AtTotalDays},
        {ContinuousPass, AllTime, CountStreak},
        {ContinuousLogin, AllTime, nullptr, AtDaysInARow},
        {DailyChallengeJoinTimes, AllTime, CountEach(GlobalEvent::GameVictory, IsDailyChallenge)},
        {ReachWisdomPoint, AllTime, FollowWisdom},
        {FireworkJoinTimes, AllTime, CountEach(FireworkActivity::EventPlayerJoin)},
        {FireworkFirstWinTimes, AllTime, CountEach(FireworkActivity::EventFireworkFinish, IsRushWon)},
        {PlaneRaceJoinTimes, AllTime, CountEach(PlaneRaceActivity::EventPlayerJoin)},
        {PlaneRaceFirstWinTimes, AllTime, CountEach(EventActivity::ON_CLOSE, IsPlaneRaceWon)},
        {LeagueJoinTimes, AllTime, CountEach(ScoreLeagueActivity::EVENT_PLAYER_JOIN)},
        {LeagueFirstLevelUpTimes, AllTime, WatchLeagueTier},
        {InfiniteRewardJoinTimes, AllTime, CountEach(InfiniteRewardActivity::EVENT_CLAIM_CHEST)},
        {HotBalloonJoinTimes, AllTime, CountEach(BalloonChallengeActivity::EventPlayerJoin)},
        {HotBalloonFirstWinTimes, AllTime, CountChallengesWon},

        {WeeklyPassLevel, Weekly, CountEach(GlobalEvent::GameVictory), AnewEachWeek},
        {WeeklyEliminateTile, Weekly, CountBalloons, AnewEachWeek},
        {WeeklyUseUndo, Weekly, CountBooster(GlobalEvent::USE_UNDO), AnewEachWeek},
        {WeeklyUseStack, Weekly, CountBooster(GlobalEvent::USE_HINT), AnewEachWeek},
        {WeeklyUseShuffle, Weekly, CountBooster(GlobalEvent::USE_SHUFFLE), AnewEachWeek},
        {WeeklyLogin, Weekly, CountDaysEntered, WithToday},
        {WeeklyJoinOnceFirework, Weekly, CountEach(FireworkActivity::EventPlayerJoin), AnewEachWeek},
        {WeeklyJoinOncePlaneRace, Weekly, CountEach(PlaneRaceActivity::EventPlayerJoin), AnewEachWeek},
        {WeeklyJoinOnceLeague, Weekly, CountEach(ScoreLeagueActivity::EVENT_PLAYER_JOIN), AnewEachWeek},
        {WeeklyJoinOnceInfiniteReward, Weekly, CountEach(InfiniteRewardActivity::EVENT_CLAIM_CHEST), AnewEachWeek},
        {WeeklyCompletion4TimesDailyChallenge, Weekly, CountEach(GlobalEvent::GameVictory, IsDailyChallenge),
         AnewEachWeek},
        {WeeklyJoinOnceHotBalloon, Weekly, CountEach(BalloonChallengeActivity::EventPlayerJoin), AnewEachWeek},
        {WeeklyGetWisdomPoint, Weekly, CountWisdomGained, AnewEachWeek},
    };
    return kinds;
}

}  // namespace

// Both the tab and the number must match. The pointer stays valid while the program runs; null
// means an unknown type, and TabGroup then logs the row and leaves it out.
const TaskKind* FindTaskKind(TabGroupType tab, int taskType) {
    for (const TaskKind& kind : Kinds()) {
        if (kind.Tab == tab && ToInt(kind.Type) == taskType) return &kind;
    }
    return nullptr;
}

}  // namespace HotFix
