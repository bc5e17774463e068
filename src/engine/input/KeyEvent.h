#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Enum.h"

namespace gamehost {

// clang-format off
/// A phone's back button is `Escape`.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, BackQuote, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash,
    Return, KeypadEnter, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
};
// clang-format on

template <>
inline constexpr int kEnumLimit<KeyCode> = static_cast<int>(KeyCode::RightCommand) + 1;

/// The key that bears an ASCII character, or `None`.
KeyCode KeyOfCharacter(char character);

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool command = false;

    bool operator==(const KeyModifiers&) const = default;
};

/// One thing that happened at the keyboard. A held key repeats its `KeyDown`.
struct KeyEvent {
    enum class Kind { KeyDown, KeyUp, Text };

    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    KeyModifiers modifiers;
    /// What a `Text` event types.
    std::string text;

    /// The `KeyDown` that a description means: any of the marks "#" (shift), "^" (control), "&" (alt) and "%"
    /// (command), then a character or a key's name in any case, as in "^c", "#tab", "page up" or "[enter]".
    static std::optional<KeyEvent> Parse(std::string_view description);

    bool operator==(const KeyEvent&) const = default;
};

}  // namespace gamehost
