// The home of all global state. Each instance is made on first use and dies with the App, newest first, so a new App
// in the same process is a true restart.
#pragma once

#include <utility>

namespace Engine {
namespace Detail {
template <class T>
inline T* singleInstance = nullptr;

void AtShutdown(void (*drop)());
void DropSingles();
}  // namespace Detail

template <class T>
T& Single() {
    if (!Detail::singleInstance<T>) {
        Detail::singleInstance<T> = new T();
        Detail::AtShutdown([] { delete std::exchange(Detail::singleInstance<T>, nullptr); });
    }
    return *Detail::singleInstance<T>;
}

/// The instance if it exists now, for destructors that must not bring one back.
template <class T>
T* SingleIfMade() {
    return Detail::singleInstance<T>;
}

}  // namespace Engine
