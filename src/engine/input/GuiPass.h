#pragma once

#include "base/Callback.h"
#include "engine/input/KeyEvent.h"

namespace gamehost {

/// The immediate-mode passes of a frame, after the late frame steps: one for each key event, then one without.
class GuiPass {
public:
    /// Called in every pass, each entry in its own guard.
    static inline Action<> Handlers;

    static bool IsRunning() { return s_running; }
    /// Null outside a pass, in the last pass of a frame, and once the event is used.
    static const KeyEvent* CurrentEvent() { return s_event; }
    /// Whether the current event is the one that a description for `KeyEvent::Parse` means.
    static bool IsKeyDown(std::string_view description);
    /// Keeps the current event from the remaining handlers.
    static void UseEvent() { s_event = nullptr; }

    /// For the main loop.
    static void RunAll();

private:
    static void Run(const KeyEvent* event);

    static inline bool s_running = false;
    static inline const KeyEvent* s_event = nullptr;
};

}  // namespace gamehost
