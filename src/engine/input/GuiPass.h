#pragma once

#include <functional>

#include "base/Callback.h"
#include "engine/input/KeyEvent.h"

namespace gamehost {

/// The immediate-mode passes of a frame, after the late frame steps: one for each key event, then one without, in
/// which widgets are laid out.
class GuiPass {
public:
    /// Called in every pass, each entry in its own guard.
    static inline Action<> Handlers;

    // Filled by the GUI layer. `BehaviourStep`, while set, runs in every pass before the handlers; the other two
    // frame the last pass, which runs in every frame once they are set.
    static inline std::function<void()> BehaviourStep;
    static inline std::function<void()> LayoutBegins;
    static inline std::function<void()> LayoutEnds;

    static bool IsRunning() { return s_running; }
    /// In the last pass of a frame.
    static bool IsLayingOut() { return s_layingOut; }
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
    static inline bool s_layingOut = false;
    static inline const KeyEvent* s_event = nullptr;
};

}  // namespace gamehost
