#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/input/KeyEvent.h"

namespace gamehost {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// In screen pixels, from the bottom left.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{};
    /// Since the previous frame.
    Vector2 DeltaPosition{};

    bool IsDown() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Canceled; }
};

/// What the player does, as it stands for this frame. The mouse's left button is finger 0, and the oldest touch
/// is in turn that button. Main thread only.
class Input {
public:
    static constexpr int kMaxTouches = 10;

    /// While off, a finger that comes down beside another is ignored.
    static inline bool MultiTouchEnabled = false;

    /// Oldest first. Every touch is seen to begin in one frame and to end in a later one, however brief it was.
    static std::span<const Touch> Touches();

    /// Where the oldest touch is, or else where the mouse or a finger was last.
    static Vector2 MousePosition();
    /// In notches of the wheel; y is positive away from the player.
    static Vector2 ScrollDelta();
    /// Only button 0 is ever down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// In the order in which they happened.
    static std::span<const KeyEvent> KeyEvents();
    static std::string TypedText();

    // The window, tests and scripts all feed the one queue, which later frames take up in order. Positions that
    // are not finite throw.

    static void InjectPress(Vector2 position, int finger = 0);
    /// Without a press, it moves only the mouse.
    static void InjectMove(Vector2 position, int finger = 0);
    static void InjectRelease(Vector2 position, int finger = 0);
    /// A press and, a frame later, its release.
    static void InjectTap(Vector2 position);
    static void InjectScroll(Vector2 notches);
    static void InjectKeyEvent(KeyEvent event);
    /// Down and up, by a description for `KeyEvent::Parse`; throws for a bad one.
    static void InjectKeyStroke(std::string_view description);
    static void InjectText(std::string_view text);
    /// Cancels the touches and lets go of the keys, as when the focus is lost.
    static void InjectCancel();

    /// Adds the input step and the GUI pass to the main loop; a second call does nothing. A service that reads
    /// input in the same phase calls this before it adds its own hook.
    static void JoinFrame();
};

}  // namespace gamehost
