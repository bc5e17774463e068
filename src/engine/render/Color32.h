#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace gamehost {

/// A colour as vertices and pixels hold it: a byte a channel, not premultiplied.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// Clamps; a channel that is not a number becomes 0.
    static Color32 From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    Color ToColor() const { return Color::From(Vector4(r, g, b, a) / 255.0f); }

    bool operator==(const Color32&) const = default;

private:
    static std::uint8_t Byte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(std::lround(glm::min(channel, 1.0f) * 255)) : 0;
    }
};

}  // namespace gamehost
