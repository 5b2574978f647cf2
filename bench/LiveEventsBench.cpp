// What a won level costs a player who is in every event and has every task running: from the announcement of the win
// to the end of the frame that commits it to disk. The budget is 4 ms.
#include <benchmark/benchmark.h>

#include "BootedGame.h"
#include "framework/events/Global.h"
#include "game/managers/events/ActivityMgr.h"

namespace {

using namespace ::HotFix;

/// Holds all twelve events open at once.
void OpenEverything(ConfigMgr& tables) {
    for (TActivity row : std::vector(tables.cfgTActivity.Rows())) {
        row.UnlockLevel = row.MeetLevel = row.CycleStart = 1;
        row.Days = row.CyclePeriod;
        tables.cfgTActivity.Put(std::to_string(row.ID), row);
    }
}

/// Keeps the challenge short of its finish line and the ladder below its top, where a win would cost less.
void KeepEventsRunning() {
    DB::BalloonChallenge().SelfTotalScore.Edit() = 1;
    for (const int64_t token : DB::AI().GroupData().at("BalloonChallenge").Ais) {
        DB::AI().AiData.Edit().at(token).ExtScore = 0;
    }
    DB::RiseUp().CollectId.Edit() = 1;
}

void WonLevel(benchmark::State& state) {
    BootedGame game(OpenEverything);
    App& app = game.app;

    const auto& events = GlobalMgr::ActivityMgr().Activities();
    for (const auto& event : events) event->ManualJoining();
    for (int frame = 0; frame < 300; ++frame) app.Frame();  // The charts make their opponents.

    GameStatisticsData win{.Intelligence = 35};
    for (const int kind : Config().cfgTActivityConstant.CollectBalloonActivityBalloonTypes)
        win.StatisticsBalloons[kind] = 12;
    for ([[maybe_unused]] auto _ : state) {
        KeepEventsRunning();
        ++DB::User().Level;
        Global::DispatchEvent(GlobalEvent::DeleteTile, 3);
        Global::DispatchEvent(GlobalEvent::GameVictory, win);
        app.Frame();
    }
    if (!std::ranges::all_of(events, &ActivityBase::IsJoin)) state.SkipWithError("an event is not joined");
}
BENCHMARK(WonLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
