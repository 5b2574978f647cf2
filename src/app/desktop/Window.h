/// The desktop's stand-in for a phone's screen. It can be given any size, and shows the game in the largest 9:16
/// rectangle that fits, at the display's full resolution. Minimizing it sends the app to the background.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/App.h"

namespace Desktop {

class Window {
public:
    /// Throws when there is no display, or no OpenGL ES 3 on it.
    Window(Engine::App& app, const char* title);
    Window(const Window&) = delete;
    ~Window();

    /// Runs and shows frames until the player or the game quits.
    void Run();

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void FeedPointer(int x, int y);
    void FitScreen();
    void ServeTextEntry();
    void Show();

    Engine::App& _app;
    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    glm::ivec2 _corner{0};  ///< of the game's screen, in the window's pixels
    float _pixelsPerPoint = 1;
    bool _held = false, _paused = false;
};

}  // namespace Desktop
