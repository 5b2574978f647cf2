/*
 * Fills a table of 55 numbers from the seed, then draws by subtracting one slot from another and
 * storing the result back. Each draw changes the table, so a sequence repeats only if the draws
 * are made in the same order.
 */
#include "core/util/SeededRandom.h"

#include <limits>

#include "core/Prelude.h"

namespace VFramework::Core {
namespace {

constexpr int Modulus = std::numeric_limits<int>::max();
constexpr int GoldenSeed = 161803398;

/// Wraps in 32 bits, which very large seeds make it do, and then steps back above zero.
int Subtract(int from, int amount) {
    // Done in unsigned, since overflow of signed ints is undefined.
    const int difference = static_cast<int>(static_cast<unsigned>(from) - static_cast<unsigned>(amount));
    return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SeededRandom::SeededRandom() : SeededRandom(Random::Range(0, Modulus)) {}

SeededRandom::SeededRandom(int seed) {
    // The absolute value of the smallest int does not fit in an int.
    int previous = GoldenSeed - (seed == std::numeric_limits<int>::min() ? Modulus : std::abs(seed));
    int current = 1;
    _table[Length] = previous;
    for (int i = 1; i < Length; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once, in the order 21, 42, 8
        // and so on.
        _table[21 * i % Length] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= Length; ++i) _table[i] = Subtract(_table[i], _table[1 + (i + 30) % Length]);
    }
}

int SeededRandom::MillisecondSeed() {
    return Clock::Now().Millisecond();
}

double SeededRandom::NextDouble() {
    // Both indices go round 1 to 55, starting at 1 and 22.
    _first = _first % Length + 1;
    _second = _second % Length + 1;
    // The cap keeps the quotient below 1.
    _table[_first] = std::min(Subtract(_table[_first], _table[_second]), Modulus - 1);
    return _table[_first] * (1.0 / Modulus);
}

int SeededRandom::Next(int count) {
    if (count < 0) throw std::out_of_range("SeededRandom: the range is negative");
    return static_cast<int>(NextDouble() * count);
}

}  // namespace VFramework::Core
