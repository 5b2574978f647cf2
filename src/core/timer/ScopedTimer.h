#pragma once

#include <utility>

#include "core/timer/TimerHeap.h"

namespace VFramework::Core {

/// Owns at most one timer of a heap: starting it again replaces the timer, and it stops when it goes. A handler made
/// of `{this, ...}` keeps its view alive, so such a view calls `Stop` when it closes.
template <class Heap>
class BasicScopedTimer {
public:
    BasicScopedTimer() = default;
    BasicScopedTimer(const BasicScopedTimer&) = delete;
    BasicScopedTimer& operator=(const BasicScopedTimer&) = delete;
    ~BasicScopedTimer() { Stop(); }

    void Start(std::uint32_t start, int interval, Action<> handler) {
        Stop();
        _id = Heap::AddTimer(start, interval, std::move(handler));
    }

    /// The usual count-down: fires on the next frame and then once a second.
    void EverySecond(Action<> handler) { Start(0, 1000, std::move(handler)); }

    void Stop() {
        if (_id != 0) Heap::DelTimer(std::exchange(_id, 0));
    }

    /// From `Start` until `Stop`.
    bool IsStarted() const { return _id != 0; }

private:
    TimerId _id = 0;
};

using ScopedTimer = BasicScopedTimer<TimerHeap>;
using ScopedFrameTimer = BasicScopedTimer<FrameTimerHeap>;

}  // namespace VFramework::Core
