/*
 * Turns delays and conditions into entries of per-phase queues. A public function fills in a Wait,
 * the queue stores it and returns a task on its signal, and Run sets that signal once the wait is
 * due. Limits left at zero or empty hold nothing back. WhenAny and WhenAll work on tasks alone and
 * use no queue.
 */
#include "engine/async/Waits.h"

#include "engine/Loop.h"
#include "engine/base/Log.h"
#include "engine/base/Single.h"

namespace Engine {
namespace {

// Forgives the rounding of summed frame times, so that half a second is 30 frames and not 31.
constexpr double kTolerance = 1e-4;

struct Wait {
    int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    Delegate<bool()> condition;
    CancelToken token;
    Signal<> signal;

    // The condition comes last, so it is not asked until the frame and both times have been
    // reached.
    bool IsDue() const {
        return Time::FrameCount() >= frame && Time::Now() + kTolerance >= gameTime &&
               (realTime == 0 || Time::Real() + kTolerance >= realTime) && (!condition || condition());
    }
};

template <Phase kPhase>
class Queue {
public:
    Queue() { Loop::Add(kPhase, {this, &Queue::Run}); }

    Task<> Add(Wait wait) { return _waits.emplace_back(std::move(wait)).signal.Wait(); }

private:
    void Run() {
        // Waits that begin during the walk go behind the ones that stay.
        _walking.swap(_waits);
        // If code run from this loop calls Add, it grows _waits and not the vector being walked,
        // so the references here stay valid.
        for (Wait& wait : _walking) {
            if (wait.token.IsCancelled()) continue;
            Guarded([&] {
                if (wait.IsDue()) return void(wait.signal.Set());
                _staying.push_back(std::move(wait));
            });
        }
        _walking.clear();
        std::ranges::move(_waits, std::back_inserter(_staying));
        _waits.clear();
        _waits.swap(_staying);
    }

    std::vector<Wait> _waits, _walking, _staying;
};

// The frame limit holds beside any time limit: a Delay of 0 seconds begun in frame 10 is due in
// frame 11.
Task<> Defer(Wait wait, int frames = 1) {
    wait.frame = Time::FrameCount() + frames;
    return Single<Queue<Phase::Waits>>().Add(std::move(wait));
}

// The arguments are taken by value, as the coroutine still needs them after WhenAny has returned.
Task<> Announce(Task<> task, int index, Signal<int> first) {
    co_await task;
    first.Set(index);
}

}  // namespace

Task<> NextFrame(CancelToken token) {
    return Defer({.token = std::move(token)});
}

Task<> DelayFrames(int count, CancelToken token) {
    return Defer({.token = std::move(token)}, std::max(count, 1));
}

Task<> LateInFrame(CancelToken token) {
    // The frame stays 0, so the next run of the late queue can end this wait, even in the current
    // frame.
    return Single<Queue<Phase::LateWaits>>().Add({.token = std::move(token)});
}

Task<> Delay(Seconds time, CancelToken token) {
    return Defer({.gameTime = Time::Now() + time.value, .token = std::move(token)});
}

Task<> DelayReal(Seconds time, CancelToken token) {
    return Defer({.realTime = Time::Real() + time.value, .token = std::move(token)});
}

Task<> WaitUntil(Delegate<bool()> condition, CancelToken token) {
    if (!token.IsCancelled() && condition()) return {};
    return Defer({.condition = std::move(condition), .token = std::move(token)});
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    const Signal<int> first;
    for (size_t i = 0; i < tasks.size(); ++i) Announce(tasks[i], static_cast<int>(i), first);
    return first.Wait();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // The tasks already run side by side, so awaiting them in turn takes as long as the slowest,
    // not the sum.
    for (const Task<>& task : tasks) co_await task;
}

}  // namespace Engine
