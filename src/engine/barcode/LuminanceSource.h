#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace gamehost {

/// The brightness of a picture, 0 for black to 255 for white, which is what readers look at; (0, 0) is the bottom
/// left. A camera's frame can be cropped to where a code is expected, or inverted for light codes on dark ground.
class LuminanceSource {
public:
    LuminanceSource(int width, int height, std::vector<std::uint8_t> luminance);
    static std::shared_ptr<LuminanceSource> FromTexture(const Handle<Texture>& texture);
    static std::shared_ptr<LuminanceSource> FromBitmap(const Bitmap& picture);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// 0 outside.
    int GetLuminance(int x, int y) const;
    /// The part within the picture of that rectangle.
    std::shared_ptr<LuminanceSource> Crop(int x, int y, int width, int height) const;
    std::shared_ptr<LuminanceSource> Invert() const;

    /// Rows from the bottom.
    const std::vector<std::uint8_t>& Pixels() const { return m_luminance; }

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_luminance;
};

}  // namespace gamehost
