#include "engine/input/OnScreenKeyboard.h"

#include "base/Utf.h"
#include "engine/device/Phone.h"

namespace gamehost {

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::Open(std::string text) {
    auto keyboard = std::make_shared<OnScreenKeyboard>();
    keyboard->Selection.Start = static_cast<int>(Utf16Length(text));
    keyboard->Text = std::move(text);
    s_current = keyboard;
    return keyboard;
}

int OnScreenKeyboard::Height() {
    return IsVisible() ? Phone::DescribedCount("keyboard_height") : 0;
}

void OnScreenKeyboard::Close() {
    if (IsActive()) s_current.reset();
}

}  // namespace gamehost
