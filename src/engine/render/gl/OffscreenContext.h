/// An OpenGL ES 3 context without a window or a display, current while it lives.
#pragma once

namespace Engine {

class OffscreenContext {
public:
    /// Throws when the system has no such context to give.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// Whether this thread has any context, a window's included.
    static bool AnyIsCurrent();

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine
