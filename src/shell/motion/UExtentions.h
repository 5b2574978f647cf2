/// Random picks and shuffles, and a few small conversions, for the level and the lucky wheel.
#pragma once

#include "core/util/SeededRandom.h"
#include "shell/Prelude.h"

namespace Engine {
class Node;
}

namespace Shell {

class UExtentions {
public:
    /// The seed that stands for the current time's millisecond.
    static constexpr int TimeSeed = -1;

    /// A key, drawn with a chance in proportion to its weight; -1 when no entry has any.
    static int Select(const OrderedMap<int, int>& weights);

    /// The default value for an empty list.
    template <class T>
    static T RandomOne(const std::vector<T>& list) {
        return list.empty() ? T{} : list[Engine::Random::Range(0, static_cast<int>(list.size()))];
    }

    /// The same elements in an order drawn from the current millisecond.
    template <class T>
    static std::vector<T> Random(std::vector<T> list) {
        SeededRandom random(SeededRandom::MillisecondSeed());
        std::vector<T> drawn;
        while (!list.empty()) {
            drawn.push_back(list[random.Next(static_cast<int>(list.size()))]);
            list.erase(std::find(list.begin(), list.end(), drawn.back()));
        }
        return drawn;
    }

    /// Shuffles in place. One seed always gives one order.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list, int seed = TimeSeed) {
        SeededRandom random(seed == TimeSeed ? SeededRandom::MillisecondSeed() : seed);
        for (int count = static_cast<int>(list.size()); count > 1; --count) {
            std::swap(list[random.Next(count)], list[count - 1]);
        }
        return list;
    }

    /// "01:05"; the minutes go beyond 59.
    static std::string FormatSecond(int seconds);
    static std::string FormatMilliSecond(int64_t milliseconds);

    /// Moves the node under another and keeps its world position, but not its world rotation or scale.
    static void ToNode(const Ref<Node>& transform, const Ref<Node>& toNode);

    /// Reads "1|10,2|5". A piece that is not two whole numbers is logged and skipped.
    static OrderedMap<int, int> ToDic(std::string_view text, char split = ',', char kvSplit = '|');
};

}  // namespace Shell
