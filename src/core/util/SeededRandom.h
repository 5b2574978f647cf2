#pragma once

#include <array>

namespace VFramework::Core {

/// Knuth's subtractive generator. One seed gives one sequence on every platform, which is what lets a deal be
/// repeated from its seed.
class SeededRandom {
public:
    /// Seeded afresh from the engine's source of chance.
    SeededRandom();
    explicit SeededRandom(int seed);

    /// The millisecond part (0 to 999) of the current time: the seed of shuffles that are given none.
    static int MillisecondSeed();

    /// In [0, 1).
    double NextDouble();
    /// In [0, count); 0 when the count is 0. Throws on a negative count.
    int Next(int count);
    /// In [min, max).
    int Next(int min, int max) { return min + Next(max - min); }

private:
    static constexpr int Length = 55;

    std::array<int, Length + 1> _table{};  // slot 0 is not used
    int _first = 0;
    int _second = 21;
};

}  // namespace VFramework::Core
