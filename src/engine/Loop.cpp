/*
 * Keeps one list of work for each phase in a shared instance, and runs a list in the order it was
 * added.
 */
#include "engine/Loop.h"

#include "engine/base/Log.h"
#include "engine/base/Single.h"

namespace Engine::Loop {
namespace {

struct Phases {
    std::vector<Action<>>& operator[](Phase phase) { return work[static_cast<size_t>(phase)]; }

    std::array<std::vector<Action<>>, static_cast<size_t>(Phase::Shutdown) + 1> work;
};

}  // namespace

void Add(Phase phase, Action<> work) {
    Single<Phases>()[phase].push_back(std::move(work));
}

void Run(Phase phase) {
    const auto& work = Single<Phases>()[phase];
    // The size is read again on each turn, so work added to this phase runs in the same pass.
    for (size_t i = 0; i < work.size(); ++i) Guarded(work[i]);  // Work may add more.
}

}  // namespace Engine::Loop
