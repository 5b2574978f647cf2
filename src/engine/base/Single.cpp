/*
 * A stack of the callbacks that destroy the singles, run from the newest to the oldest.
 */
#include "engine/base/Single.h"

#include <vector>

namespace Engine::Detail {
namespace {

std::vector<void (*)()>& Drops() {
    static auto* drops = new std::vector<void (*)()>;
    return *drops;
}

}  // namespace

void AtShutdown(void (*drop)()) {
    Drops().push_back(drop);
}

void DropSingles() {
    while (!Drops().empty()) {
        const auto drop = Drops().back();
        // Popped before the call, since a destructor may register another drop.
        Drops().pop_back();
        drop();
    }
}

}  // namespace Engine::Detail
