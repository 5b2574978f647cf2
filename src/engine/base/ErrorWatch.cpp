/*
 * Passes error messages to the registered watchers, with a flag that stops recursion.
 */
#include "engine/base/ErrorWatch.h"

#include "engine/base/Log.h"
#include "engine/base/Single.h"

namespace Engine::ErrorWatch {
namespace {

struct Watchers {
    Event<std::string_view> onError;
    bool telling = false;
};

}  // namespace

void Add(Action<std::string_view> watcher) {
    Single<Watchers>().onError.Add(std::move(watcher));
}

void Tell(std::string_view message) {
    Watchers* watchers = SingleIfMade<Watchers>();
    // Guarded logs a watcher's exception, which calls Tell again; the flag ends that loop here.
    if (!watchers || std::exchange(watchers->telling, true)) return;
    Guarded([&] { watchers->onError(message); });
    watchers->telling = false;
}

}  // namespace Engine::ErrorWatch
