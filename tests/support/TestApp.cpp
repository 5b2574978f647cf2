/*
 * Runs an engine App under a test's control, with fixed defaults for whatever the options leave
 * open. Time moves only through Frames, which Run and RunUntil call in steps of a sixtieth of a
 * second. A log sink gathers errors from before the App starts until after it has ended, and the
 * destructor fails the test over those left. Restart builds a new App from the same stored
 * options, so it finds the same folders.
 */
#include "tests/support/TestApp.h"

#include <fstream>

namespace Testing {

using namespace Engine;
namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X in place, so it needs a string of its own to write to.
    std::string pattern = fs::temp_directory_path() / "skyburst-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure instead of throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TempFolder::Write(const fs::path& relative, std::string_view bytes) const {
    fs::create_directories((_path / relative).parent_path());
    std::ofstream(_path / relative, std::ios::binary) << bytes;
}

TestApp::TestApp(AppOptions options) : _options(std::move(options)) {
    if (_options.dataFolder.empty()) _options.dataFolder = _folder.Path() / "data";
    if (_options.overlayFolder.empty()) _options.overlayFolder = _folder.Path() / "overlay";
    if (!_options.seed) _options.seed = 1;
    if (!_options.clock) _options.clock = DateTime::Of(2026, 3, 2, 10);
    fs::create_directories(_options.dataFolder);
    Log::SetSink([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) _errors.emplace_back(message);
    });
    _app.emplace(_options);
}

TestApp::~TestApp() {
    // The App ends while the sink is still set, so errors of its shutdown count too. The sink
    // captures `this` and must be gone before the members are.
    _app.reset();
    Log::SetSink(nullptr);
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void TestApp::Overlay(const std::string& assetPath, std::string_view bytes) const {
    // Joining an absolute path drops the temporary folder in front of it, so an absolute
    // overlayFolder from the caller works like the default.
    _folder.Write(_options.overlayFolder / assetPath, bytes);
}

void TestApp::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) _app->Frame(1.0 / kFramesPerSecond);
}

void TestApp::Run(Seconds time) {
    Frames(RoundToInt(time.value * kFramesPerSecond));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    // The default 30 seconds allow 1800 frames. The condition is tested before each one, so none
    // runs if it already holds, and the return tests it once more after the last.
    for (int left = RoundToInt(limit.value * kFramesPerSecond); left > 0 && !condition(); --left) Frames();
    return condition();
}

void TestApp::Restart(TimeSpan away) {
    // Read while the old App still exists, so the new one starts at that time plus `away`.
    _options.clock = Clock::ToLocal(Clock::UtcNow() + away);
    ++*_options.seed;
    _app.reset();
    _app.emplace(_options);
}

}  // namespace Testing
