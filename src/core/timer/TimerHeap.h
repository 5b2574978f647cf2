#pragma once

#include <cstdint>

#include "core/Prelude.h"

namespace VFramework::Core {

/// Ids count from 1 on each heap, so 0 stands for "no timer".
using TimerId = std::uint32_t;

enum class TimerClock { Real, Game };

/// Millisecond timers that fire only inside `Tick`, which the boot object calls once a frame. A timer first fires
/// `start` + 1 ms after it was added; with an `interval` of 1 or more it repeats at that fixed rate, catching up in
/// a burst after a long frame. Handlers may add and delete timers, their own included.
template <TimerClock Source>
class BasicTimerHeap {
public:
    BasicTimerHeap() = delete;

    static TimerId AddTimer(std::uint32_t start, int interval, Action<> handler);

    /// The arguments are stored and handed to the handler at every firing.
    template <class Handler, class Arg1, class... More>
    static TimerId AddTimer(std::uint32_t start, int interval, Handler handler, Arg1 arg1, More... more) {
        return AddTimer(start, interval, [=] { handler(arg1, more...); });
    }

    /// An id that is not queued is ignored.
    static void DelTimer(TimerId timerId);
    static void Tick();
    /// Drops every timer and sets the clock and the ids back to the start.
    static void Reset();
};

/// Runs on real time, which also passes while the app is in the background.
using TimerHeap = BasicTimerHeap<TimerClock::Real>;
/// Runs on game time, the sum of the frame deltas.
using FrameTimerHeap = BasicTimerHeap<TimerClock::Game>;

}  // namespace VFramework::Core
