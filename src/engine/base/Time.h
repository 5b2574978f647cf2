// The only sources of time. On a virtual clock nothing moves but by frames, so a run repeats exactly.
#pragma once

#include <chrono>
#include <concepts>

#include "engine/base/DateTime.h"

namespace Engine {

using namespace std::chrono_literals;

/// A duration, written `300ms`, `2s` or `0.3f`. A bare integer is refused because it does not say its unit.
struct Seconds {
    constexpr Seconds() = default;
    template <std::floating_point T>
    constexpr Seconds(T seconds) : value(static_cast<float>(seconds)) {}
    template <class Count, class Period>
    constexpr Seconds(std::chrono::duration<Count, Period> span) : value(std::chrono::duration<float>(span).count()) {}

    float value = 0;
};

constexpr Seconds Milliseconds(double count) {
    return count / 1000;
}

namespace Time {
/// Game seconds since the last frame; a stall counts as a third of a second at most.
float Delta();
/// Game seconds since the start, as of this frame.
double Now();
/// Seconds since the start on a clock that never stalls or jumps.
double Real();
int64_t RealMilliseconds();
int64_t FrameCount();

/// Begins a frame. The frame loop calls this.
void Advance(double seconds);
}  // namespace Time

namespace Clock {
/// The wall clock in the player's zone.
DateTime Now();
DateTime UtcNow();
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

/// From now on the wall clock and real time move only with frames, starting at this local time.
void SetVirtual(DateTime local);
bool IsVirtual();
/// Moves the virtual wall clock alone, as a player changing the device's time does.
void Jump(TimeSpan span);
/// Moves the virtual wall clock and real time without frames, as time spent in the background does.
void Sleep(TimeSpan span);
}  // namespace Clock

}  // namespace Engine
