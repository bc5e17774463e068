#include "engine/device/Notch.h"

#include "engine/core/Screen.h"
#include "engine/device/Phone.h"

namespace gamehost {

int Notch::Height() {
    return Phone::DescribedCount("notch_height");
}

Rect Notch::SafeArea() {
    const Vector2 screen(Screen::Width(), Screen::Height());
    const auto notch = static_cast<float>(Height());
    if (screen.x > screen.y) return Rect::Between({glm::min(notch, screen.x), 0}, screen);
    return {0, 0, screen.x, glm::max(screen.y - notch, 0.0f)};
}

}  // namespace gamehost
