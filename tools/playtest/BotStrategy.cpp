#include "tools/playtest/BotStrategy.h"

#include <algorithm>
#include <array>

namespace Playtest {
namespace {

constexpr int kSlots = 7, kTriple = 3;

/// Boards are rather flat, so the two faces come up most often, each time from another side.
constexpr std::array<std::pair<float, float>, 8> kTour{
    {{180, 0}, {-50, 0}, {180, 0}, {100, 0}, {180, 0}, {-50, 45}, {180, 0}, {0, 45}}};

int InBar(const Sight& sight, int kind) {
    return static_cast<int>(std::ranges::count(sight.bar, kind));
}

int InSight(const Sight& sight, int kind) {
    return static_cast<int>(std::ranges::count(sight.balloons, kind, &SeenBalloon::kind));
}

int FreeSlots(const Sight& sight) {
    return kSlots - static_cast<int>(sight.bar.size());
}

/// The slots that a vine's other end takes.
int Baggage(const Sight& sight, const SeenBalloon& balloon) {
    const bool helps = balloon.partnerKind == balloon.kind || InBar(sight, balloon.partnerKind) == kTriple - 1;
    return balloon.partnerKind < 0 || helps ? 0 : 1;
}

/// The balloon with the highest score; `score` gives nothing for one that is out of the question.
template <class Score>
std::optional<int> Best(const Sight& sight, Score score) {
    std::optional<int> best, bestScore;
    for (const SeenBalloon& balloon : sight.balloons) {
        const std::optional<int> value = score(balloon);
        if (value <= bestScore) continue;
        bestScore = value;
        best = balloon.id;
    }
    return best;
}

}  // namespace

BotStrategy::Move BotStrategy::Decide(const Sight& sight) {
    Remember(sight);
    if (FreeSlots(sight) <= 0 || sight.onBoard.empty()) return {};
    const bool hasLookedRound = _turnsSinceTap >= std::ssize(kTour);
    if (_goal == Goal::Lose) {
        if (const auto blunder = FindBlunder(sight)) return Tap(*blunder);
        return hasLookedRound ? Move() : Turn();  // When no tap can lose, the clock will.
    }

    const auto gift = std::ranges::find_if(sight.balloons, &SeenBalloon::isGift);
    if (gift != sight.balloons.end()) return Tap(gift->id);
    if (const auto sure = FindTriple(sight, false)) return Tap(*sure);
    if (const auto remembered = FindTriple(sight, true)) return Tap(*remembered);

    // The fuller the bar, the longer the search before taking a chance.
    const bool hasSearched = hasLookedRound || _turnsSinceTap > std::ssize(sight.bar);
    const auto gamble = hasSearched && (FreeSlots(sight) > 2 || hasLookedRound) ? FindGamble(sight) : std::nullopt;
    return gamble ? Tap(*gamble) : Turn();
}

void BotStrategy::Remember(const Sight& sight) {
    std::erase_if(_kindOfSeen, [&](const auto& seen) { return std::ranges::count(sight.onBoard, seen.first) == 0; });
    for (const SeenBalloon& balloon : sight.balloons) _kindOfSeen[balloon.id] = balloon.kind;
}

int BotStrategy::Known(int kind) const {
    return static_cast<int>(
        std::ranges::count_if(_kindOfSeen, [kind](const auto& seen) { return seen.second == kind; }));
}

/// A step towards the triple that needs the fewest taps. One that is partly out of sight must leave room for another.
std::optional<int> BotStrategy::FindTriple(const Sight& sight, bool fromMemory) const {
    return Best(sight, [&](const SeenBalloon& balloon) -> std::optional<int> {
        const int needed = kTriple - InBar(sight, balloon.kind), baggage = Baggage(sight, balloon);
        const int available = fromMemory ? Known(balloon.kind) : InSight(sight, balloon.kind);
        const int spare = fromMemory && needed == kTriple ? 2 : 0;
        if (balloon.kind == 0 || available < needed || needed + baggage + spare > FreeSlots(sight)) return std::nullopt;
        return -2 * needed - 3 * baggage;
    });
}

/// The tap that is most likely to lead to a triple later.
std::optional<int> BotStrategy::FindGamble(const Sight& sight) const {
    return Best(sight, [&](const SeenBalloon& balloon) -> std::optional<int> {
        constexpr int kQuestionScore = 3;
        const int score = balloon.kind == 0 ? kQuestionScore : 3 * InBar(sight, balloon.kind) + Known(balloon.kind);
        return score - 4 * Baggage(sight, balloon);
    });
}

std::optional<int> BotStrategy::FindBlunder(const Sight& sight) const {
    return Best(sight, [&](const SeenBalloon& balloon) -> std::optional<int> {
        const int inBar = InBar(sight, balloon.kind);
        if (inBar == kTriple - 1) return std::nullopt;
        return balloon.kind == 0 || balloon.partnerKind >= 0 ? -kTriple : -inBar;
    });
}

BotStrategy::Move BotStrategy::Tap(int id) {
    _turnsSinceTap = 0;
    return {.kind = Move::Kind::Tap, .id = id};
}

BotStrategy::Move BotStrategy::Turn() {
    ++_turnsSinceTap;
    const auto [right, up] = kTour[_turnCount++ % kTour.size()];
    return {.kind = Move::Kind::Turn, .right = right, .up = up};
}

}  // namespace Playtest
