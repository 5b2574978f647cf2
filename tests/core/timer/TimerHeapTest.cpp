/*
 * Exercises the timer heaps and, on its own, a keyed priority queue. Pass moves the clock on and
 * then ticks the heap once, so whatever fell due meanwhile is handled in one go. Handlers append
 * letters to a shared string, which shows how often and in what order they fired.
 */
#include "core/timer/TimerHeap.h"

#include "core/timer/KeyedPriorityQueue.h"
#include "core/timer/ScopedTimer.h"
#include "tests/support/TestApp.h"

namespace VFramework::Core {
namespace {

class Timers : public testing::Test {
protected:
    Timers() { TimerHeap::Tick(); }

    static void Pass(int64_t milliseconds) {
        Clock::Sleep(TimeSpan::FromMilliseconds(milliseconds));
        TimerHeap::Tick();
    }
    Action<> Note(char name) {
        return [this, name] { fired += name; };
    }

    Testing::TestApp app;
    std::string fired;
};

TEST_F(Timers, RepeatAtAFixedRateAndCatchUpInABurst) {
    TimerHeap::AddTimer(0, 1000, Note('r'));
    TimerHeap::AddTimer(500, 0, Note('o'));
    // A timer fires when the clock is past its due time, not on it: r at 1 rather than 0, o at 501
    // rather than 500. Going from 1000 to 4001 releases the repeats due at 1000, 2000, 3000 and
    // 4000 together.
    const std::pair<int, const char*> steps[]{{0, ""}, {1, "r"}, {499, ""}, {1, "o"}, {499, ""}, {3001, "rrrr"}};
    for (const auto& [milliseconds, expected] : steps) {
        Pass(milliseconds);
        EXPECT_EQ(std::exchange(fired, ""), expected) << "after " << milliseconds;
    }
}

TEST_F(Timers, ThreeWithOneDueTimeFireAsCAB) {
    for (const char name : {'A', 'B', 'C'}) TimerHeap::AddTimer(5, 0, [this](char n) { fired += n; }, name);
    Pass(10);
    EXPECT_EQ(fired, "CAB");
}

TEST_F(Timers, AHandlerMayDeleteAndAddTimers) {
    const TimerId victim = TimerHeap::AddTimer(20, 0, Note('v'));
    ScopedTimer own;
    own.Start(0, 1, [&] {
        own.Stop();
        TimerHeap::DelTimer(victim);
        // Due at the very time of the running tick, so it waits for the next one.
        TimerHeap::AddTimer(0, 0, Note('n'));
        fired += 's';
    });
    Pass(100);
    EXPECT_EQ(fired, "s");
    Pass(1);
    EXPECT_EQ(fired, "sn");
}

TEST_F(Timers, ACountDownDrawsAtOnceAndAgainASecondLater) {
    ScopedTimer countDown;
    countDown.EverySecond(Note('c'));
    EXPECT_EQ(std::exchange(fired, ""), "c");
    const std::pair<int, const char*> steps[]{{999, ""}, {101, "c"}};
    for (const auto& [milliseconds, expected] : steps) {
        Pass(milliseconds);
        EXPECT_EQ(std::exchange(fired, ""), expected) << "after " << milliseconds;
    }

    countDown.EverySecond([&] {
        fired += 's';
        // Already runs inside EverySecond, whose first call is immediate, and still has to prevent
        // the repeats.
        countDown.Stop();
    });
    Pass(5000);
    EXPECT_EQ(fired, "s");
}

TEST_F(Timers, AFailingHandlerLeavesTheOthersForTheNextTick) {
    TimerHeap::AddTimer(0, 0, [] { throw std::runtime_error("broken"); });
    TimerHeap::AddTimer(1, 0, Note('b'));
    EXPECT_THROW(Pass(5), std::runtime_error);
    // No time passes here; b was already due when the exception ended the tick before.
    Pass(0);
    EXPECT_EQ(fired, "b");
}

TEST_F(Timers, OutliveFiftyDaysAndEndWithReset) {
    // Moves on to 256 ms short of 2^32, so the due time set next needs more than 32 bits.
    Pass(0xffffff00);
    TimerHeap::AddTimer(1000, 1000, Note('x'));
    Pass(1000);
    EXPECT_EQ(fired, "");
    Pass(1);
    TimerHeap::Reset();
    EXPECT_EQ(TimerHeap::AddTimer(9000, 0, Note('y')), 1u);
    Pass(5000);
    EXPECT_EQ(fired, "x");
}

TEST_F(Timers, GameTimeDropsEachFramesFraction) {
    FrameTimerHeap::AddTimer(1000, 0, Note('g'));
    int frames = 0;
    for (; fired.empty() && frames < 100; ++frames) {
        app.Frames();
        FrameTimerHeap::Tick();
    }
    // 62 frames make 992 ms and 63 make 1008, the first total past 1000.
    EXPECT_EQ(frames, 63);  // 16 ms each
}

TEST(KeyedPriorityQueue, AnEntryMovedIntoAGapRises) {
    KeyedPriorityQueue<int, int, int> queue;
    for (const int value : {1, 50, 2, 60, 70, 3, 4}) queue.Enqueue(value, value, value);
    IntList heads;
    queue.FirstElementChanged = [&](auto&, const auto& change) { heads.push_back(change.newFirstElement); };
    // The last entry, 4, fills the gap below 50 and must move up, or it would come out too late.
    // The head stays 1, so no change is reported.
    EXPECT_EQ(queue.Remove(60), 60);
    EXPECT_EQ(queue.Remove(99), 0);
    EXPECT_EQ(queue.Remove(1), 1);
    while (queue.Count() > 0) queue.Dequeue();
    EXPECT_EQ(heads, (IntList{2, 3, 4, 50, 70}));
}

}  // namespace
}  // namespace VFramework::Core
