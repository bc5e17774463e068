#pragma once

#include <functional>

namespace gamehost {

/// The one OpenGL ES 3 context, current on the main thread from its opening until the main loop shuts down.
class GlContext {
public:
    /// Opens one without a surface unless there is one already; throws when that fails.
    static void Require();
    /// For the window, whose context is current by now. `close` ends it.
    static void Adopt(std::function<void()> close);
    /// Loads and starts the graphics driver, and keeps it loaded, without opening a context: most of the time it
    /// takes to open one, which another thread may spend meanwhile. Does nothing where the driver cannot be
    /// reached without a surface. Any thread, but never while another opens a context.
    static void LoadDriver();
    static bool IsOpen() { return s_open; }

private:
    static inline bool s_open = false;
};

}  // namespace gamehost
