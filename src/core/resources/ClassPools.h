/// One pool of plain objects for each type that asks for one.
#pragma once

#include <concepts>
#include <deque>

#include "core/Prelude.h"

namespace VFramework::Core {

/// Marks a class whose objects come from a pool.
class IClassPool : public Object {};

template <std::derived_from<IClassPool> T>
struct ClassPools {
    /// The oldest pooled object, or a new one.
    Ref<T> Pop() {
        if (list.empty()) return Make<T>();
        const Ref<T> oldest = list.front();
        list.pop_front();
        return oldest;
    }

    std::deque<Ref<T>> list;
};

template <class T>
struct ClassPoolsManager {
    static Ref<T> Pop() { return Single<ClassPools<T>>().Pop(); }
};

}  // namespace VFramework::Core
