#include "core/timer/TimerHeap.h"

#include <mutex>

#include "core/timer/KeyedPriorityQueue.h"

namespace VFramework::Core {
namespace {

struct TimerData {
    TimerId Id;
    int Interval;
    std::uint64_t NextTick;
    Action<> Handler;
};

/// The timers of one heap. The lock is never held while a handler runs or is dropped.
template <TimerClock Source>
class Schedule {
public:
    TimerId Add(std::uint32_t start, int interval, Action<> handler) {
        const auto timer = std::make_shared<TimerData>(++_lastId, interval, _tick + start + 1, std::move(handler));
        const std::scoped_lock lock(_queueLock);
        _queue.Enqueue(timer->Id, timer, timer->NextTick);
        return timer->Id;
    }

    std::shared_ptr<TimerData> Remove(TimerId id) {
        const std::scoped_lock lock(_queueLock);
        return _queue.Remove(id);
    }

    void Tick() {
        _tick += ElapsedMilliseconds();
        while (const auto timer = TakeDue()) timer->Handler();
    }

    void Reset() {
        _lastId = 0;
        _tick = 0;
        Queue dropped;
        const std::scoped_lock lock(_queueLock);
        std::swap(dropped, _queue);
    }

private:
    using Queue = KeyedPriorityQueue<TimerId, std::shared_ptr<TimerData>, std::uint64_t>;

    /// Whole milliseconds since the last tick; the fraction is dropped.
    std::uint64_t ElapsedMilliseconds() {
        if constexpr (Source == TimerClock::Game) {
            return static_cast<std::uint64_t>(Time::Delta() * 1000);
        } else {
            constexpr double RoundingSlack = 1e-6;  // so that an exact second is not read as 999 ms
            const double now = Time::Real();
            const double since = std::exchange(_lastRealTime, now).value_or(now);
            return static_cast<std::uint64_t>((now - since) * 1000 + RoundingSlack);
        }
    }

    /// A repeating timer is queued again before its handler runs, so that the handler can delete it.
    std::shared_ptr<TimerData> TakeDue() {
        const std::scoped_lock lock(_queueLock);
        if (_queue.Count() == 0 || _queue.Peek()->NextTick > _tick) return nullptr;
        auto timer = _queue.Dequeue();
        if (timer->Interval > 0) {
            timer->NextTick += timer->Interval;
            _queue.Enqueue(timer->Id, timer, timer->NextTick);
        }
        return timer;
    }

    TimerId _lastId = 0;
    std::uint64_t _tick = 0;
    std::optional<double> _lastRealTime;
    Queue _queue;
    std::mutex _queueLock;
};

}  // namespace

template <TimerClock Source>
TimerId BasicTimerHeap<Source>::AddTimer(std::uint32_t start, int interval, Action<> handler) {
    return Single<Schedule<Source>>().Add(start, interval, std::move(handler));
}

template <TimerClock Source>
void BasicTimerHeap<Source>::DelTimer(TimerId timerId) {
    // Destructors call this, also while the app is shutting down.
    if (auto* schedule = SingleIfMade<Schedule<Source>>()) schedule->Remove(timerId);
}

template <TimerClock Source>
void BasicTimerHeap<Source>::Tick() {
    Single<Schedule<Source>>().Tick();
}

template <TimerClock Source>
void BasicTimerHeap<Source>::Reset() {
    Single<Schedule<Source>>().Reset();
}

template class BasicTimerHeap<TimerClock::Real>;
template class BasicTimerHeap<TimerClock::Game>;

}  // namespace VFramework::Core
