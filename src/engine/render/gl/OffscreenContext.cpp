#include "engine/render/gl/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace Engine {

OffscreenContext::OffscreenContext() {
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        throw std::runtime_error(fmt::format("No offscreen OpenGL ES 3 context (EGL error {:#x})", eglGetError()));
}

// The display stays: it belongs to the process, and the driver does not free all it took when it is unloaded.
OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

bool OffscreenContext::AnyIsCurrent() {
    return glGetString(GL_VERSION) != nullptr;
}

}  // namespace Engine
