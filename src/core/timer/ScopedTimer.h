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

    /// The usual count-down: runs at once, so that what it draws is there in the frame that shows it, and then once a
    /// second. It is for redrawing from the clock, so the seconds missed in the background are not made up.
    void EverySecond(const Action<>& handler) {
        EverySecondFrom(1000, handler);
        handler();  // Last, as it may stop this timer or end its owner.
    }

    void Stop() {
        if (_id != 0) Heap::DelTimer(std::exchange(_id, 0));
    }

    /// From `Start` until `Stop`.
    bool IsStarted() const { return _id != 0; }

private:
    void EverySecondFrom(std::uint32_t start, Action<> handler) {
        Start(start, 1000, [this, handler, lastFrame = std::int64_t{-1}]() mutable {
            const bool isCatchingUp = std::exchange(lastFrame, Time::FrameCount()) == Time::FrameCount();
            isCatchingUp ? EverySecondFrom(999, handler) : handler();
        });
    }

    TimerId _id = 0;
};

using ScopedTimer = BasicScopedTimer<TimerHeap>;
using ScopedFrameTimer = BasicScopedTimer<FrameTimerHeap>;

}  // namespace VFramework::Core
