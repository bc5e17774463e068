#pragma once

#include <memory>
#include <string>

namespace gamehost {

/// In 16-bit units.
struct TextRange {
    int Start = 0;
    int Length = 0;

    bool operator==(const TextRange&) const = default;
};

/// One showing of the phone's keyboard. Nothing is drawn for it, and what is typed arrives as key events; whoever
/// opened it keeps its text and selection up to date. It hides when closed, dropped or followed by another.
class OnScreenKeyboard {
public:
    /// With the caret after the text.
    static std::shared_ptr<OnScreenKeyboard> Open(std::string text = {});
    /// Null while hidden.
    static std::shared_ptr<OnScreenKeyboard> Current() { return s_current.lock(); }
    static bool IsVisible() { return !s_current.expired(); }
    /// The pixels that it covers at the bottom of the screen: the device file's "keyboard_height" while visible.
    static int Height();

    std::string Text;
    TextRange Selection;

    bool IsActive() const { return Current().get() == this; }
    void Close();

private:
    static inline std::weak_ptr<OnScreenKeyboard> s_current;
};

}  // namespace gamehost
