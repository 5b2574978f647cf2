#include <benchmark/benchmark.h>

#include "engine/App.h"
#include "game/player/DB.h"

namespace {

using namespace HotFix;

/// Times `write(n)` for rising n on the player's real tables. The disk is written at the end of a frame, not here.
void MeasureWrites(benchmark::State& state, const auto& write) {
    const auto folder = std::filesystem::temp_directory_path() / "skyburst-stored-field-bench";
    {
        const App app({.dataFolder = folder});
        DB::Init();
        int value = 0;
        for (auto _ : state) write(++value);
    }
    std::filesystem::remove_all(folder);
}

void StoredIntWrite(benchmark::State& state) {
    MeasureWrites(state, [](int value) { DB::User().Level = value; });
}
BENCHMARK(StoredIntWrite);

void StoredTimeWrite(benchmark::State& state) {
    MeasureWrites(state, [](int value) { DB::User().LastPayTime = DateTime::kUnixEpochTicks + value; });
}
BENCHMARK(StoredTimeWrite);

/// One count of a well-filled inventory, which writes the whole map.
void StoredMapEntryWrite(benchmark::State& state) {
    const std::vector<ItemID> items = MembersOf<ItemID>();
    MeasureWrites(state, [&](int value) { DB::User().Items.Set(NameOf(items[value % items.size()]), value); });
}
BENCHMARK(StoredMapEntryWrite);

}  // namespace
