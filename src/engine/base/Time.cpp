/*
 * Serves game time, real time and the wall clock from one shared State. Advance opens a frame: it
 * moves game time by a capped step and the virtual clocks by the full one. Readers of real time
 * and the wall clock take the virtual values once SetVirtual has been called, and the system's
 * clocks before that.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/base/Single.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr double kLongestFrame = 1.0 / 3;

struct State {
    // localtime_r need not load the zone by itself, so it is done before the first conversion.
    State() { tzset(); }

    float delta = 0;
    double game = 0;
    int64_t frame = 0;
    chrono::steady_clock::time_point start = chrono::steady_clock::now();
    bool isVirtual = false;
    TimeSpan virtualReal;
    DateTime virtualUtc;
};

TimeSpan RealSpan() {
    const State& state = Single<State>();
    if (state.isVirtual) return state.virtualReal;
    return {chrono::duration_cast<Ticks>(chrono::steady_clock::now() - state.start).count()};
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t stamp = utc.ToUnixSeconds();
    std::tm local{};
    return TimeSpan::FromSeconds(localtime_r(&stamp, &local) ? local.tm_gmtoff : 0);
}

}  // namespace

float Time::Delta() {
    return Single<State>().delta;
}

double Time::Now() {
    return Single<State>().game;
}

double Time::Real() {
    return RealSpan().TotalSeconds();
}

int64_t Time::RealMilliseconds() {
    return RealSpan().WholeMilliseconds();
}

int64_t Time::FrameCount() {
    return Single<State>().frame;
}

void Time::Advance(double seconds) {
    State& state = Single<State>();
    // After a stall of 1 s, Delta and Now move by a third of a second, but the virtual clocks
    // below move by the whole second.
    const double step = std::min(seconds, kLongestFrame);
    state.delta = static_cast<float>(step);
    state.game += step;
    ++state.frame;
    Clock::Sleep({std::llround(seconds * TimeSpan::kTicksPerSecond)});
}

DateTime Clock::UtcNow() {
    const State& state = Single<State>();
    if (state.isVirtual) return state.virtualUtc;
    return {DateTime::kUnixEpochTicks +
            chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch()).count()};
}

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + ZoneOffsetAt(utc);
}

DateTime Clock::ToUtc(DateTime local) {
    // The offset depends on the UTC time being sought, so a first guess is refined once. If a zone
    // goes from +1 to +2 at 01:00 UTC, local 01:30 first gets +2, giving 23:30 UTC; the offset
    // there is +1, so the result is 00:30.
    return local - ZoneOffsetAt(local - ZoneOffsetAt(local));
}

void Clock::SetVirtual(DateTime local) {
    State& state = Single<State>();
    state.isVirtual = true;
    state.virtualUtc = ToUtc(local);
}

bool Clock::IsVirtual() {
    return Single<State>().isVirtual;
}

void Clock::Jump(TimeSpan span) {
    State& state = Single<State>();
    state.virtualUtc = state.virtualUtc + span;
}

void Clock::Sleep(TimeSpan span) {
    State& state = Single<State>();
    // Runs on a real clock too, so virtual real time already holds the frames so far when
    // SetVirtual is called.
    state.virtualReal = state.virtualReal + span;
    Jump(span);
}

}  // namespace Engine
