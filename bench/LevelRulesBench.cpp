// The rules on the largest level. The budgets: 5 ms to load and deal it, 20 microseconds for a tap.
#include <benchmark/benchmark.h>

#include "BootedGame.h"
#include "game/level/UIBalloonGameControl.h"

namespace {

using namespace ::HotFix;

int LargestLevel() {
    const auto size = [](const TLevel& row) {
        return std::pair(LevelConfig::Load(row.LevelShapID).BalloonCount(), row.IceCount);
    };
    return std::ranges::max(Config().cfgTLevel.Rows(), {}, size).ID;
}

struct LargestPlay {
    BootedGame booted;
    const int level = LargestLevel();
    Ref<UIBalloonGameControl> rules = Make<UIBalloonGameControl>();

    void Deal() const {
        rules->QuitLevel(true);
        rules->StartGame(level, LevelType::Main);
        rules->ChangeGameStatus(GameStatus::Playing);
    }
};

/// Parsing the shape, dealing it and writing the first save.
void LoadAndDeal(benchmark::State& state) {
    const LargestPlay play;
    for ([[maybe_unused]] auto _ : state) play.Deal();
    state.counters["balloons"] = play.rules->TotalBalloons;
}
BENCHMARK(LoadAndDeal)->Unit(benchmark::kMillisecond);

/// Choosing a balloon and all that its tap and landing ask of the rules, on a board at least two thirds full.
void Tap(benchmark::State& state) {
    const LargestPlay play;
    UIBalloonGameControl& rules = *play.rules;
    for ([[maybe_unused]] auto _ : state) {
        if (std::ssize(rules.Layers) * 3 <= rules.TotalBalloons * 2) {
            state.PauseTiming();
            play.Deal();
            state.ResumeTiming();
        }
        const Ref<Balloon> balloon = rules.GetHintBalloons().at(0);
        rules.AddBalloonToSlots(balloon);
        benchmark::DoNotOptimize(rules.FindNearestIceBalloon(balloon));
        if (const BalloonList triple = rules.SelectDeleteBalloons(balloon); !triple.empty()) {
            rules.CheckTotalBalloon();
            rules.Delete(balloon->BalloonID(), triple);
        }
        benchmark::DoNotOptimize(rules.PassLevel() || rules.FailGame() || rules.CanAutoComplete());
    }
}
BENCHMARK(Tap)->Unit(benchmark::kMicrosecond);

/// The save after a landing, with the frame that commits it to disk.
void SavePlay(benchmark::State& state) {
    LargestPlay play;
    play.Deal();
    for ([[maybe_unused]] auto _ : state) {
        play.rules->Time += 0.001f;
        play.rules->WriteArchiveLevelData(false);
        play.booted.app.Frame();
    }
}
BENCHMARK(SavePlay)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
