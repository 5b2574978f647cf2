/*
 * Holds no state: each function works from its arguments, and Select makes a new random generator
 * for its draw. ToDic turns config text into the same kind of map that Select takes as weights.
 * Both time formatters share one layout.
 */
#include "shell/motion/UExtentions.h"

#include "core/util/StringExtensions.h"
#include "engine/scene/Node.h"

namespace Shell {

int UExtentions::Select(const OrderedMap<int, int>& weights) {
    int sum = 0;
    for (const auto& [key, weight] : weights) sum += weight;
    int draw = SeededRandom().Next(sum);
    for (const auto& [key, weight] : weights) {
        // With weights 10 and 5 the sum is 15: a draw of 12 becomes 2, then -3, and so picks the
        // second key.
        draw -= weight;
        if (draw < 0) return key;
    }
    return -1;
}

std::string UExtentions::FormatSecond(int seconds) {
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

std::string UExtentions::FormatMilliSecond(int64_t milliseconds) {
    return FormatSecond(static_cast<int>(milliseconds) / 1000);
}

void UExtentions::ToNode(const Ref<Node>& transform, const Ref<Node>& toNode) {
    const Vec3 world = transform->Position();
    // The position is read before this and set again after it, because a change of parent may
    // shift the node.
    transform->SetParent(toNode);
    transform->SetPosition(world);
}

OrderedMap<int, int> UExtentions::ToDic(std::string_view text, char split, char kvSplit) {
    OrderedMap<int, int> entries;
    for (const std::string& piece : StringExtensions::ToList(text, split)) {
        const StringList parts = StringExtensions::ToList(piece, kvSplit);
        const auto key = ParseNumber<int>(parts[0]);
        const auto value = parts.size() > 1 ? ParseNumber<int>(parts[1]) : std::nullopt;
        if (key && value) {
            // A repeated key keeps its last value.
            entries[*key] = *value;
        } else {
            Log::Error(Format("reward config error, {0}", piece));
        }
    }
    return entries;
}

}  // namespace Shell
