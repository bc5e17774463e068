/*
 * Opens or adopts the process's graphics context and ties its end to the main loop's shutdown.
 * `Require` makes a context without a surface and hands it to `Adopt`, which also takes one made
 * elsewhere, sets the state shared by both and registers the closing. `LoadDriver` only does the
 * slow loading ahead of time.
 */
#include "engine/render/gl/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <link.h>

#include "base/Error.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

/// A driver that is unloaded leaves its global allocations behind, where leak checkers find them.
void PinDrivers() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD loads nothing new; the call only marks a library that is already loaded as never
    // to be unloaded.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

EGLContext MakeCurrentContext(EGLDisplay display) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return nullptr;
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    return context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) ? context : nullptr;
}

}  // namespace

void GlContext::Require() {
    if (s_open) return;
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext context = MakeCurrentContext(display);
    if (!context) throw Error("cannot open an OpenGL ES 3 context (EGL error {0})", eglGetError());

    Adopt([display, context] {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglTerminate(display);
        eglReleaseThread();
    });
}

void GlContext::LoadDriver() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // The same arguments yield the same display as in `Require`, so the terminating below would
    // end a context being opened on another thread.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return;
    // Ending the display would unload the driver again.
    PinDrivers();
    eglTerminate(display);
    eglReleaseThread();
}

void GlContext::Adopt(std::function<void()> close) {
    s_open = true;
    PinDrivers();
    // The default of 4 expects padded rows: a row of 5 RGB pixels has 15 bytes, but 16 would be
    // read.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    MainLoop::On(MainLoop::Phase::Shutdown, [close = std::move(close)] {
        // Cleared first, so that a `GlObject` destroyed from here on makes no more calls to the
        // library.
        s_open = false;
        close();
    });
}

}  // namespace gamehost
