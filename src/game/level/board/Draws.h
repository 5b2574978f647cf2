/// Drawing from a list without putting back.
#pragma once

#include <vector>

#include "engine/base/Random.h"

namespace HotFix {

template <class T>
T TakeAt(std::vector<T>& list, int index) {
    T taken = std::move(list.at(index));
    list.erase(list.begin() + index);
    return taken;
}

/// Removes and returns one element, each as likely as the others. The list must not be empty.
template <class T>
T TakeRandom(std::vector<T>& list) {
    return TakeAt(list, Engine::Random::Range(0, static_cast<int>(list.size())));
}

/// Removes and returns the first `count` elements, or all when there are fewer.
template <class T>
std::vector<T> TakeFirst(std::vector<T>& list, int count) {
    const auto end = list.begin() + std::clamp(count, 0, static_cast<int>(list.size()));
    std::vector<T> taken(list.begin(), end);
    list.erase(list.begin(), end);
    return taken;
}

/// Removes the first element equal to `value`; false when there is none. The value may be that very element.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace HotFix
