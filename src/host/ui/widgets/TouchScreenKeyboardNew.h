#pragma once

#include "engine/input/OnScreenKeyboard.h"

namespace gamehost {

/// The selection in the phone's on-screen keyboard, for scripts that edit text without a field of the toolkit.
/// Main thread only.
class TouchScreenKeyboardNew {
public:
    /// The first call opens an empty keyboard, which all later ones read. Start -1 when none could be opened.
    static TextRange GetSelection() {
        if (!s_keyboard) s_keyboard = OnScreenKeyboard::Open();
        return s_keyboard ? s_keyboard->Selection : TextRange{-1, 0};
    }

private:
    static inline std::shared_ptr<OnScreenKeyboard> s_keyboard;
};

}  // namespace gamehost
