// One run of the game: its folders, its clock and its frames. The window and the playtest driver each own one, and all
// global state ends with it. Only one exists at a time.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

namespace Engine {

struct AppOptions {
    /// Where saves, downloads and logs go.
    std::filesystem::path dataFolder;
    /// What the content builder wrote; by default the folder "assets" beside the build that holds this program.
    std::filesystem::path assetsFolder;
    /// Files here shadow the assets of the same path.
    std::filesystem::path overlayFolder;
    std::optional<uint64_t> seed;
    /// The local time to start a virtual clock at; without it the real clock runs.
    std::optional<DateTime> clock;
    int screenWidth = 540;
    int screenHeight = 960;
};

class App {
public:
    explicit App(AppOptions options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static const AppOptions& Options();

    /// Runs every phase of one frame. Drawing is the caller's business.
    void Frame(double seconds = 1.0 / 60);
    /// The app goes to the background, or comes back.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells the components that the player is leaving. The destructor alone does not, as a killed app would not.
    void Quit();

    /// Asks whoever runs the frames to stop.
    static void RequestQuit();
    static bool QuitRequested();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

/// The surface drawn to, in pixels from its bottom-left corner.
namespace Screen {
int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}
/// The part that no notch or system bar covers.
Rect SafeArea();
float Dpi();

void SetSize(int width, int height);
/// The covered margins as fractions of the height.
void SetSafeInsets(float top, float bottom);
void SetDpi(float dpi);
}  // namespace Screen

}  // namespace Engine
