#pragma once

#include <string>

#include "base/Result.h"

namespace gamehost {

/// The desktop window that stands in for the phone's screen, scaled down where the desktop is too small for it.
/// Its mouse, touches and keys feed `Input`. Losing the focus and being minimised reach the game as a phone's
/// focus and pause, resizing changes the screen's size, and closing quits.
class Window {
public:
    /// Once, before the first frame. The window joins the main loop and closes with it.
    static Status Open(const std::string& title);

    /// The desktop's while a window is open, otherwise one of the process's own.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
};

}  // namespace gamehost
