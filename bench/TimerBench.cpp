#include <benchmark/benchmark.h>

#include "core/timer/TimerHeap.h"
#include "engine/App.h"

namespace {

using namespace VFramework::Core;

/// What every frame pays: a tick on the real clock with many timers pending and none due.
void TimerTickWithNoneDue(benchmark::State& state) {
    constexpr uint32_t Hour = 3'600'000;
    const App app({.dataFolder = std::filesystem::temp_directory_path()});
    for (int timer = 0; timer < state.range(0); ++timer) TimerHeap::AddTimer(Hour + timer, 1000, [] {});
    for (auto _ : state) TimerHeap::Tick();
}
BENCHMARK(TimerTickWithNoneDue)->Arg(10'000);

}  // namespace
