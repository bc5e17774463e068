/*
 * Holds a picture as one byte of brightness per pixel, in rows from the bottom. Textures go
 * through a bitmap to grey, and the constructor checks that the values fill the size. Crop and
 * Invert build new sources and leave this one as it was.
 */
#include "engine/barcode/LuminanceSource.h"

#include <algorithm>

namespace gamehost {

LuminanceSource::LuminanceSource(int width, int height, std::vector<std::uint8_t> luminance)
    : m_width(width), m_height(height), m_luminance(std::move(luminance)) {
    // Signs are tested first, since a negative size would turn into a huge unsigned one. The
    // member is measured because the parameter has been moved from.
    if (width < 0 || height < 0 || m_luminance.size() != std::size_t(width) * height)
        throw Error("{0} values do not make a picture of {1}x{2}", m_luminance.size(), width, height);
}

std::shared_ptr<LuminanceSource> LuminanceSource::FromTexture(const Handle<Texture>& texture) {
    if (!texture) throw Error("a luminance source needs a texture");
    return FromBitmap(texture->ReadAllPixels());
}

std::shared_ptr<LuminanceSource> LuminanceSource::FromBitmap(const Bitmap& picture) {
    std::vector<std::uint8_t> luminance(std::size_t(picture.Width()) * picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 pixel = picture.At(x, y);
            // Weighed as the eye weighs the three, on white where the picture is transparent.
            const int grey = (pixel.r * 306 + pixel.g * 601 + pixel.b * 117) >> 10;
            // Blends with white by alpha: grey 100 at alpha 51 gives (5100 + 52020) / 255 = 224,
            // and alpha 0 gives 255.
            luminance[std::size_t(y) * picture.Width() + x] =
                static_cast<std::uint8_t>((grey * pixel.a + 255 * (255 - pixel.a)) / 255);
        }
    }
    return std::make_shared<LuminanceSource>(picture.Width(), picture.Height(), std::move(luminance));
}

int LuminanceSource::GetLuminance(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return m_luminance[std::size_t(y) * m_width + x];
}

std::shared_ptr<LuminanceSource> LuminanceSource::Crop(int x, int y, int width, int height) const {
    const int left = std::clamp(x, 0, m_width), bottom = std::clamp(y, 0, m_height);
    // In 64 bits, where a far corner cannot overflow.
    const auto farEdge = [](int from, int length, int low, int high) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{from} + std::max(length, 0), low, high));
    };
    // Measured from the unclamped x: in a picture 100 wide, x = -10 and width 30 keep columns 0 to
    // 19. With left as the lower bound, a rectangle wholly outside gives an empty part, not a
    // negative size.
    const int right = farEdge(x, width, left, m_width);
    const int top = farEdge(y, height, bottom, m_height);
    std::vector<std::uint8_t> part;
    part.reserve(std::size_t(right - left) * (top - bottom));
    for (int row = bottom; row < top; ++row)
        for (int column = left; column < right; ++column)
            part.push_back(m_luminance[std::size_t(row) * m_width + column]);
    return std::make_shared<LuminanceSource>(right - left, top - bottom, std::move(part));
}

std::shared_ptr<LuminanceSource> LuminanceSource::Invert() const {
    std::vector<std::uint8_t> inverted(m_luminance);
    for (std::uint8_t& value : inverted) value = static_cast<std::uint8_t>(255 - value);
    return std::make_shared<LuminanceSource>(m_width, m_height, std::move(inverted));
}

}  // namespace gamehost
