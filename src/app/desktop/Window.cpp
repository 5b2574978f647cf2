/*
 * Opens an SDL window with an OpenGL ES context and drives the App from it. Each round of Run
 * hands over the waiting events, fits the game's screen to the window, runs one App frame, serves
 * text entry and presents the picture. SDL measures in points from the window's top left, the game
 * in pixels from the bottom left of its own screen; FitScreen sets _corner and _pixelsPerPoint,
 * and the pointer and text entry code convert with them. While the window is minimized no frames
 * run.
 */
#include "app/desktop/Window.h"

#include <thread>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Input.h"

namespace Desktop {
namespace {

using namespace Engine;
using Steady = std::chrono::steady_clock;

const glm::ivec2 kShape{9, 16};
constexpr float kUsualHeight = 960, kUsualDpi = 96;
constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar
const glm::ivec2 kLeastSize{180, 320};
constexpr float kPhoneWidthInches = 2.7f;

// Reads SDL's last error, so it must be called before another SDL call can replace that text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Exactly 9:16, because the cameras lay the game out for a taller phone as soon as it is a pixel narrower than that.
glm::ivec2 LargestScreenIn(glm::ivec2 room) {
    // Counts whole blocks of 9 by 16: a room of 1000 by 1000 holds min(111, 62) = 62 of them,
    // which gives 558 by 992. The lower bound of one block keeps the size above zero even for an
    // empty room.
    return kShape * std::max(std::min(room.x / kShape.x, room.y / kShape.y), 1);
}

glm::ivec2 OpeningSize() {
    // This value stands if SDL cannot tell the density.
    float dpi = kUsualDpi;
    SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi);
    // The room is a square, so the height decides: 960 gives a window of 540 by 960, and at 192
    // dpi it doubles to 1080 by 1920. A density below the usual one does not shrink it.
    Vec2 room(kUsualHeight * std::max(dpi / kUsualDpi, 1.f));
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
        // A usable area of 1920 by 1040 leaves a height of about 936, which holds 58 blocks and so
        // opens at 522 by 928.
        room = glm::min(room, Vec2(display.w, display.h) * kShareOfDisplay);
    }
    return LargestScreenIn(room);
}

// Feeds only editing keys and clipboard shortcuts. Typed characters come as SDL_TEXTINPUT, which
// respects the keyboard layout, so feeding them here too would double them.
void FeedKey(const SDL_Keysym& pressed) {
    using enum Input::Key;
    static const std::map<SDL_Keycode, Input::Key> kPlain{
        {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete},  {SDLK_LEFT, Left},
        {SDLK_RIGHT, Right},         {SDLK_HOME, Home},      {SDLK_END, End},
        {SDLK_RETURN, Enter},        {SDLK_KP_ENTER, Enter}, {SDLK_ESCAPE, Escape}};
    if (const auto key = kPlain.find(pressed.sym); key != kPlain.end()) Input::FeedKey({key->second});
    if (!(pressed.mod & KMOD_CTRL)) return;
    if (pressed.sym == SDLK_c) Input::FeedKey({Copy});
    if (pressed.sym == SDLK_x) Input::FeedKey({Cut});
    if (pressed.sym == SDLK_v) {
        // SDL allocates the text and wants it back through SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) Input::FeedKey({Text, pasted.get()});
    }
}

}  // namespace

Window::Video::Video() {
    // Lets the click that brings the window to the front also reach the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL asks an X11 compositor to step aside for this window, as if it were a
    // full-screen game.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
    if (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw std::runtime_error("there is no display");
    }
}

Window::Window(App& app, const char* title) : _app(app) {
    // These must be set before the window is created, because SDL chooses its pixel format by
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const glm::ivec2 size = OpeningSize();
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("the window does not open");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("the display has no OpenGL ES 3");
    SDL_SetWindowMinimumSize(_window.get(), kLeastSize.x, kLeastSize.y);
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input switched on; ServeTextEntry starts it when a field wants it.
    SDL_StopTextInput();
    // Gives Screen a size before the first frame, for code that lays itself out at launch.
    FitScreen();
}

Window::~Window() {
    // The renderer needs the context to free what it holds there. The members go after this body,
    // in reverse order of declaration: context, window, then the video subsystem.
    Renderer::Instance().ReleaseDevice();
}

void Window::Run() {
    auto last = Steady::now();
    while (!App::QuitRequested()) {
        SDL_Event event;
        // Sleeps until something happens, so a minimized game does not spin; the loop below then
        // empties the rest of the queue.
        if (_paused && SDL_WaitEvent(&event)) Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
        if (_paused) continue;

        // Taken before the work, because the sleep at the end counts from here: at 60 frames a
        // second it lasts until 16,166 microseconds after this point, and a frame that took longer
        // does not sleep at all.
        const auto now = Steady::now();
        // Measuring anew for each frame makes resize events needless.
        FitScreen();
        _app.Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        ServeTextEntry();
        Show();
        // A little short of a frame, so that a display of the same rate sets the pace and none of its frames is missed.
        std::this_thread::sleep_until(now + std::chrono::microseconds(970'000 / std::max(App::TargetFrameRate(), 1)));
    }
    _app.Quit();
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return App::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_MOUSEMOTION: return FeedPointer(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // Kept for the motion events that follow, which are fed with the same state and so
            // become a drag.
            _held = event.button.state == SDL_PRESSED;
            return FeedPointer(event.button.x, event.button.y);
        case SDL_MOUSEWHEEL: return Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN: return FeedKey(event.key.keysym);
        case SDL_TEXTEDITING: return Input::FeedComposition(event.edit.text);
        // Committed text replaces the composition, so that is cleared first; otherwise the field
        // would hold both for a moment.
        case SDL_TEXTINPUT: Input::FeedComposition(""); return Input::FeedKey({Input::Key::Text, event.text.text});
    }
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); return _app.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return _app.SetFocused(false);
    }
}

void Window::SetPaused(bool paused) {
    // Restoring a window can bring both a restore and a focus event, and the App hears only of a
    // real change.
    if (std::exchange(_paused, paused) != paused) _app.SetPaused(paused);
}

void Window::FeedPointer(int x, int y) {
    // Scales to pixels, moves the origin to the game's corner and turns y upward. With 2 pixels a
    // point, no margin and a screen 1920 high, the point (100, 50) becomes (200, 1820).
    const Vec2 fromTopLeft = Vec2(x, y) * _pixelsPerPoint - Vec2(_corner);
    Input::FeedPointer({fromTopLeft.x, Screen::Size().y - fromTopLeft.y}, _held);
}

void Window::FitScreen() {
    glm::ivec2 pixels, points;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // Is 2 where the drawable has twice as many pixels as the window has points. The bound avoids
    // a division by zero.
    _pixelsPerPoint = static_cast<float>(pixels.y) / static_cast<float>(std::max(points.y, 1));
    const glm::ivec2 screen = LargestScreenIn(pixels);
    // Centres the screen: a drawable of 1000 by 1000 shows 558 by 992 with its corner at (221, 4).
    _corner = (pixels - screen) / 2;
    Screen::SetSize(screen.x, screen.y);
    // The screen passes for one of a phone's width whatever its size in pixels, so 540 pixels
    // across give 200 dpi.
    Screen::SetDpi(static_cast<float>(screen.x) / kPhoneWidthInches);
}

void Window::ServeTextEntry() {
    if (const auto copied = Input::TakeCopiedText()) SDL_SetClipboardText(copied->c_str());
    const auto field = Input::TextEntry();
    // Acts only when a field gains or loses text entry, so SDL learns the field's place once, at
    // the start.
    if (field.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();
    // Undoes the conversion of FeedPointer. The field's upper edge is its Max().y, since the
    // game's y points up.
    const glm::ivec2 corner = (Vec2(field->x, Screen::Size().y - field->Max().y) + Vec2(_corner)) / _pixelsPerPoint;
    const glm::ivec2 size = field->Size() / _pixelsPerPoint;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Window::Show() {
    // The swap stays outside the guard, so it is reached even when drawing fails.
    Guarded([this] {
        Renderer& renderer = Renderer::Instance();
        renderer.BuildFrame();
        renderer.Draw();
        renderer.Present(_corner.x, _corner.y);
    });
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace Desktop
