/*
 * Keeps a short list of wins in memory, parsed from the user's data on first use, and rewrites it
 * as JSON with every win. Entries run from oldest to newest, which both the trimming and the
 * readers rely on.
 */
#include "game/level/records/LevelDynamicHistory.h"

#include "engine/base/Json.h"
#include "game/player/DB.h"

namespace HotFix {
namespace {

using Entries = std::vector<LevelDynamicData>;

constexpr size_t KeptWins = 10;
constexpr size_t RecentWins = 3;

Entries InitLevelDynamicTimeHistory() {
    return TryParseJson<Entries>(DB::User().MainLevelDynamicHistory()).value_or(Entries());
}

struct History {
    Entries entries = InitLevelDynamicTimeHistory();
};

}  // namespace

void LevelDynamicHistory::AddLevelDynamicTimeData(int level, float z2, float costTime) {
    Entries& entries = Single<History>().entries;
    User& user = DB::User();
    if (entries.size() >= KeptWins) entries.erase(entries.begin());
    // Reads the time-out count, so it must come before the reset below.
    entries.push_back({user.MainLevelFailCountWithTimeOut() > 0, z2, costTime, level});
    user.MainLevelDynamicHistory = ToJsonText(entries);
    user.MainLevelFailCountWithTimeOut = 0;
}

float LevelDynamicHistory::GetLevelZ2() {
    const Entries& entries = Single<History>().entries;
    if (entries.empty()) return 1;

    const auto recent = std::span(entries).last(std::min(entries.size(), RecentWins));
    // Starting at -1 also makes -1 the lowest result after a time-out. Wins of 0.5, 1 and 1.5 give
    // their mean of 1, or 1.5 after a time-out.
    float slowest = -1, sum = 0;
    for (const LevelDynamicData& win : recent) {
        slowest = std::max(slowest, win.levelZ2);
        sum += win.levelZ2;
    }
    return LastLevelFailedWithTimeOut() ? slowest : sum / static_cast<float>(recent.size());
}

bool LevelDynamicHistory::LastLevelFailedWithTimeOut() {
    const Entries& entries = Single<History>().entries;
    return !entries.empty() && entries.back().failedWithTimeOver;
}

}  // namespace HotFix
