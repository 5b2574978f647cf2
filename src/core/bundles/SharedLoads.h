/// Lets concurrent requests for one thing share its load: the first runs it, the others wait and are released in the
/// order they came, however the load ends.
#pragma once

#include <unordered_map>

#include "core/Prelude.h"

namespace VFramework::Core {

class SharedLoads {
public:
    bool IsRunning(const std::string& key) const { return _running.contains(key); }
    Task<> Wait(const std::string& key) const { return _running.at(key).Wait(); }

    template <class T>
    Task<T> Run(std::string key, Task<T> load) {
        const Signal<> ended = _running[key];
        try {
            co_await load;
        } catch (...) {
            // The failure is the first caller's alone, and reaches it below.
        }
        // A waiter may ask again at once, so the key is free before any of them runs.
        _running.erase(key);
        ended.Set();
        co_return load.Result();
    }

private:
    std::unordered_map<std::string, Signal<>> _running;
};

}  // namespace VFramework::Core
