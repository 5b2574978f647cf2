/*
 * Sets up and tears down the global state of one run, and drives its frames. App and Screen keep
 * their settings in one shared State, which the constructor fills before any frame runs. Frame
 * moves the time on and then runs the phases in order, with Release among them to take apart what
 * was destroyed. The destructor ends tasks and scene first and drops the single instances last,
 * because the phases themselves live in one.
 */
#include "engine/App.h"

#include <random>

#include "engine/Loop.h"
#include "engine/async/Task.h"
#include "engine/base/Random.h"
#include "engine/base/Single.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

struct State {
    AppOptions options;
    bool quitRequested = false;
    int targetFrameRate = 60;
    int width = 540, height = 960;
    float topInset = 0, bottomInset = 0;
    float dpi = 160;
};

// Three parents strip the program's name, bin and the preset: build/debug/bin/game gives
// build/assets.
std::filesystem::path DefaultAssetsFolder() {
    // Programs lie in build/<preset>/bin, and all presets share build/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "assets";
}

void Release() {
    Object::ReleaseDestroyed();
    FreeUnwantedTasks();
}

}  // namespace

App::App(AppOptions options) {
    if (options.assetsFolder.empty()) options.assetsFolder = DefaultAssetsFolder();
    Screen::SetSize(options.screenWidth, options.screenHeight);
    if (options.clock) Clock::SetVirtual(*options.clock);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    // The move comes last, since the lines above still read the options.
    Single<State>().options = std::move(options);
    Loop::Add(Phase::Release, &Release);
}

App::~App() {
    FreeAllTasks();
    Scene::Clear();
    Release();
    Loop::Run(Phase::End);
    Loop::Run(Phase::Shutdown);
    // Work in the End and Shutdown phases may have started tasks or destroyed objects, so both are
    // cleared once more.
    FreeAllTasks();
    Release();
    Detail::DropSingles();
}

const AppOptions& App::Options() {
    return Single<State>().options;
}

void App::Frame(double seconds) {
    Time::Advance(seconds);
    // Stopping at End keeps Shutdown out of the frame, which relies on the order of the enum.
    for (int phase = 0; phase <= ToInt(Phase::End); ++phase) Loop::Run(static_cast<Phase>(phase));
}

void App::SetPaused(bool paused) {
    Scene::NotifyPause(paused);
    Loop::Run(Phase::End);  // A paused app may never get another frame.
}

void App::SetFocused(bool focused) {
    Scene::NotifyFocus(focused);
}

void App::Quit() {
    Scene::NotifyQuit();
    Loop::Run(Phase::End);
}

void App::RequestQuit() {
    Single<State>().quitRequested = true;
}

bool App::QuitRequested() {
    return Single<State>().quitRequested;
}

int App::TargetFrameRate() {
    return Single<State>().targetFrameRate;
}

void App::SetTargetFrameRate(int framesPerSecond) {
    Single<State>().targetFrameRate = framesPerSecond;
}

int Screen::Width() {
    return Single<State>().width;
}

int Screen::Height() {
    return Single<State>().height;
}

Rect Screen::SafeArea() {
    const State& state = Single<State>();
    const Vec2 size = Size();
    // With a height of 960 and insets of 0.05 at the top and 0.1 at the bottom, the area starts at
    // 96 and is 816 high.
    return {0, size.y * state.bottomInset, size.x, size.y * (1 - state.topInset - state.bottomInset)};
}

float Screen::Dpi() {
    return Single<State>().dpi;
}

void Screen::SetSize(int width, int height) {
    Single<State>().width = std::max(width, 1);
    Single<State>().height = std::max(height, 1);
}

void Screen::SetSafeInsets(float top, float bottom) {
    Single<State>().topInset = top;
    Single<State>().bottomInset = bottom;
}

void Screen::SetDpi(float dpi) {
    Single<State>().dpi = dpi;
}

}  // namespace Engine
