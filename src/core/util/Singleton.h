#pragma once

#include "engine/base/Single.h"

namespace VFramework::Core {

/// The base of a manager that exists once: it is made on first use and lives as long as the app.
template <class T>
class Singleton {
public:
    static T& Instance() { return Engine::Single<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace VFramework::Core
