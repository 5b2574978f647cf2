/*
 * Plays a script against the game in frames of fixed length, so that commands take the same game
 * time on a fast machine as on a slow one. The loop takes a line, runs its command and prints a
 * JSON answer, and the commands call back into the driver to pass time, feed the pointer or pause
 * the game. A restart rebuilds the app inside this process, while a crash replaces the process and
 * hands its state over on the command line.
 */
#include "tools/playtest/Driver.h"

#include <unistd.h>

#include <csignal>

#include "app/Launch.h"
#include "app/desktop/StandIns.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Input.h"
#include "tools/playtest/Stage.h"
#include "tools/support/Allocations.h"

namespace Playtest {
namespace {

constexpr int kTapFrames = 3;
constexpr float kNotchTop = 0.05f, kNotchBottom = 0.025f;

std::filesystem::path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    if (!mkdtemp(name.data())) Fail("cannot make a folder like {}", name);
    return name;
}

double CpuMilliseconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void StorePref(const std::string& key, const std::string& value) {
    const auto number = ParseNumber<int>(value);
    number ? Prefs::SetInt(key, *number) : Prefs::SetString(key, value);
}

void Print(const Json& answer) {
    std::puts(ToJsonText(answer).c_str());
    std::fflush(stdout);
}

}  // namespace

Driver::Driver(Options options, Script script, Words commandLine)
    : _options(std::move(options)),
      _script(std::move(script)),
      _commandLine(std::move(commandLine)),
      _state(_options.handover.value_or(Handover())),
      _measuring(_options.drawLists && _script.MayUse("stats")),
      _dice(*_options.app.seed) {
    _script.SkipTo(_state.scriptPosition);
    // The process before this one has stored them already, and storing them again would undo what
    // the game has written since.
    if (_options.handover) _options.prefs.clear();
    if (_options.app.dataFolder.empty()) {
        _options.app.dataFolder = MakeTemporaryFolder();
        // Handed over at a crash, so that the last process still removes a folder that it only
        // knows from its command line.
        _state.temporaryData = true;
    }
    std::filesystem::create_directories(_options.app.dataFolder);
    Log::SetTraceFailures(_options.trace);
}

Driver::~Driver() {
    _app.reset();
    RemoveTemporaryData();
}

void Driver::RemoveTemporaryData() const {
    std::error_code ignored;
    if (_state.temporaryData) std::filesystem::remove_all(_options.app.dataFolder, ignored);
}

void Driver::Start() {
    _app.emplace(_options.app);
    _paused = false;
    if (_options.notch) Screen::SetSafeInsets(kNotchTop, kNotchBottom);
    Prefs::Open();
    // Emptied as they are read, because a restart comes through here again and must keep what the
    // game has saved.
    for (const auto& [key, value] : std::exchange(_options.prefs, {})) StorePref(key, value);
    Prefs::Commit();
    Desktop::InstallStandIns(Desktop::Mode::Scripted);
    Desktop::StandIns& standIns = Desktop::StandIns::I();
    if (_options.consent) standIns.Consent = *_options.consent;
    if (_options.country) standIns.Country = *_options.country;
    if (_options.currency) standIns.Currency = *_options.currency;
    _options.boot ? Skyburst::Launch() : SetEmptyStage(*this);
}

bool Driver::Run() {
    Start();
    while (const auto line = _script.Next()) {
        if (Answer(*line)) continue;
        _state.failed = true;
        // A script from a file ends at its first failure; other input goes on, and the failure
        // still makes Run return false.
        if (_script.IsFile()) break;
    }
    if (_app) _app->Quit();
    _app.reset();
    return !_state.failed && Log::ErrorCount() == 0;
}

bool Driver::Answer(const Script::Line& line) {
    try {
        const Words words = SplitWords(line.text);
        if (!words.empty()) Print({{"ok", true}, {"value", Command::Run(*this, words)}});
        return true;
    } catch (const std::exception& failure) {
        Print({{"ok", false}, {"error", failure.what()}});
        if (_script.IsFile()) fmt::print(stderr, "{}: {}: {}\n", line.place, line.text, failure.what());
        return false;
    }
}

void Driver::Frame() {
    const double startTime = CpuMilliseconds();
    const int64_t startAllocations = Tools::AllocationCount();
    _app->Frame(1.0 / kFramesPerSecond);
    if (!_measuring) return;  // Draw lists that nobody times or draws would only slow the script down.
    Renderer::Instance().BuildFrame();
    _costs.allocations += Tools::AllocationCount() - startAllocations;
    _costs.milliseconds.push_back(static_cast<float>(CpuMilliseconds() - startTime));
}

void Driver::Frames(int count) {
    // Multiplying before dividing keeps the fraction: 15 frames become a quarter of a second, and
    // a negative count becomes no time at all.
    if (_paused) return Clock::Sleep({TimeSpan::kTicksPerSecond * std::max(count, 0) / kFramesPerSecond});
    for (int frame = 0; frame < count; ++frame) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before the first frame and after each one, so half a second means at
    // most 30 frames and 31 checks, and zero seconds still means one check.
    for (int left = RoundToInt(seconds * kFramesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    if (_paused) Fail("the game is in the background");
    Input::FeedPointer(point, true);
    Frames(kTapFrames);
    Input::FeedPointer(point, false);
    Frames();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    if (_paused) Fail("the game is in the background");
    // The default 0.3 seconds give 18 steps, thus 19 positions with both ends, and one more frame
    // for the release. At least one step keeps the division below from being by zero.
    const int steps = std::max(RoundToInt(seconds * kFramesPerSecond), 1);
    for (int step = 0; step <= steps; ++step) {
        Input::FeedPointer(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)), true);
        Frames();
    }
    Input::FeedPointer(to, false);
    Frames();
}

void Driver::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    _app->SetFocused(!paused);
    _app->SetPaused(paused);
}

void Driver::PrepareNextRun(TimeSpan away) {
    _options.app.clock = Clock::Now() + away;
    ++*_options.app.seed;
}

void Driver::Restart(TimeSpan away) {
    SetPaused(true);
    _app->Quit();
    PrepareNextRun(away);
    _app.reset();
    Start();
}

void Driver::Crash(TimeSpan away) {
    PrepareNextRun(away + TimeSpan::FromSeconds(1));  // The clock is handed over in whole seconds, and never goes back.
    // The count of logged errors ends with this process, so it travels on as a plain failure. At
    // position 7, with no failure and a temporary folder, the last word is "7:01".
    const bool failed = _state.failed || Log::ErrorCount() > 0;
    Words words = _commandLine;
    words.insert(words.end(), {"--data", _options.app.dataFolder, "--clock", _options.app.clock->ToString(), "--seed",
                               std::to_string(static_cast<int64_t>(*_options.app.seed)), "--handover",
                               fmt::format("{}:{:d}{:d}", _script.Position(), failed, _state.temporaryData)});
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<char*> arguments{program.data()};
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    Print({{"ok", true}, {"value", nullptr}});
    // The standard streams stay open for the next process; whatever else the game had open does
    // not pass to it.
    closefrom(STDERR_FILENO + 1);
    execv(program.c_str(), arguments.data());
    std::abort();
}

void Driver::Kill() {
    // SIGKILL runs no destructor, so the folder has to go first.
    RemoveTemporaryData();
    std::raise(SIGKILL);
    std::abort();
}

}  // namespace Playtest
