/// The game on a virtual clock, and a finger to play it with. Points are the engine's: pixels from the bottom left.
/// Scripts count from the top left, as pictures do; `Flipped` turns either into the other.
#pragma once

#include <random>

#include "engine/Prelude.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Options.h"

namespace Playtest {

inline Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

/// What the frames since it was last taken have cost.
struct FrameCosts {
    std::vector<float> milliseconds;
    int64_t allocations = 0;
};

class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// `commandLine` is what a `crash` starts the next process with.
    Driver(Options options, Script script, Words commandLine);
    ~Driver();

    /// Starts the game and answers every command; false when one failed or the game logged an error.
    bool Run();

    /// In the background no frames run, and only the time passes.
    void Frames(int count = 1);
    void Wait(float seconds) { Frames(RoundToInt(seconds * kFramesPerSecond)); }
    /// Runs frames until the condition holds; false when it does not within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    template <class T>
    T Await(Task<T> task) {
        WaitUntil([&] { return !task.IsPending(); }, 30);
        return task.Result();
    }

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);

    void SetPaused(bool paused);
    /// The player leaves, and comes back `away` later.
    void Restart(TimeSpan away);
    /// The same, but the process ends as if killed and another one goes on with the script.
    [[noreturn]] void Crash(TimeSpan away);
    [[noreturn]] void Kill();

    const Options& GetOptions() const { return _options; }
    /// Chance for bots, which leaves the game's own alone.
    std::mt19937& Dice() { return _dice; }
    FrameCosts TakeCosts() { return std::exchange(_costs, {}); }

private:
    void Start();
    void Frame();
    bool Answer(const Script::Line& line);
    void PrepareNextRun(TimeSpan away);
    void RemoveTemporaryData() const;

    Options _options;
    Script _script;
    Words _commandLine;
    Handover _state;
    bool _measuring, _paused = false;
    std::mt19937 _dice;
    FrameCosts _costs;
    std::optional<App> _app;
};

}  // namespace Playtest
