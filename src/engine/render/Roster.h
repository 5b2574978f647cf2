/// The enabled components of one type, in the order in which they were enabled.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Single.h"

namespace Engine {

template <class T>
struct Roster {
    std::vector<Ref<T>> members;

    static std::vector<Ref<T>>& All() { return Single<Roster>().members; }
    static void Join(T* member) { All().push_back(member); }
    static void Leave(const T* member) {
        if (Roster* roster = SingleIfMade<Roster>())
            std::erase_if(roster->members, [=](const Ref<T>& other) { return other.Get() == member; });
    }
};

}  // namespace Engine
