#include "game/player/TokenGeneratorUtils.h"

#include "game/config/ConfigMgr.h"

namespace HotFix {
namespace {

constexpr std::int64_t kTokensPerStep = 1000;

struct LastToken {
    std::int64_t value = 0;
};

}  // namespace

std::int64_t TokenGeneratorUtils::GetNewToken() {
    // Counting on from the last token keeps ids apart even when the clock stands still or steps back.
    std::int64_t& last = Single<LastToken>().value;
    last = std::max(Clock::Now().Ticks / kTokensPerStep * kTokensPerStep, last + 1);
    return last;
}

std::string TokenGeneratorUtils::NewPlayerName(bool isPlayer) {
    if (!isPlayer && Config().cfgTActivityConstant.FakeNameRate >= Random::Range(0, 101)) {
        const auto& names = Config().cfgTNameList;
        const TNameList* row = names.Find(Random::Range(1, names.Count() + 1));
        if (row && !row->Name.empty()) return row->Name;
    }
    return Format("Player{0:D5}", Random::Range(0, 100000));
}

}  // namespace HotFix
