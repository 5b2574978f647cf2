// Lets a crash reporter hear of every logged error for the life of the App. The log itself is written as ever.
#pragma once

#include <string_view>

#include "engine/base/Delegate.h"

namespace Engine::ErrorWatch {

/// An error that a watcher causes is logged, but not reported to the watchers again.
void Add(Action<std::string_view> watcher);
/// The log calls this.
void Tell(std::string_view message);

}  // namespace Engine::ErrorWatch
