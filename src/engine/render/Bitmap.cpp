/*
 * Turns fractional areas into whole pixels, and guards the sizes of areas and pictures before
 * memory is taken or touched.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace gamehost {
namespace {

int Edge(float position, int limit) {
    // NaN fails the comparison and gives 0. The limit comes before the rounding, so a huge
    // position cannot overflow.
    return position > 0 ? static_cast<int>(std::lround(std::min(position, static_cast<float>(limit)))) : 0;
}

}  // namespace

PixelRect PixelRect::Within(const Rect& rect, int width, int height) {
    const int left = Edge(rect.x, width);
    const int bottom = Edge(rect.y, height);
    // Edges are rounded rather than widths, so neighbours meet without a gap: 0.4 to 1.6 becomes 0
    // to 2, and what starts at 1.6 starts at 2.
    return {left, bottom, std::max(Edge(rect.Max().x, width) - left, 0),
            std::max(Edge(rect.Max().y, height) - bottom, 0)};
}

void PixelRect::CheckInside(int surfaceWidth, int surfaceHeight) const {
    // Subtracting avoids the overflow that `x + width` could bring; `x` is known not to be
    // negative by then.
    if (IsEmpty() || x < 0 || y < 0 || width > surfaceWidth - x || height > surfaceHeight - y) {
        throw Error("the area {0}x{1} at ({2}, {3}) does not lie inside {4}x{5} pixels", width, height, x, y,
                    surfaceWidth, surfaceHeight);
    }
}

Status Bitmap::CheckSize(std::int64_t width, std::int64_t height) {
    if (std::min(width, height) >= 1 && std::max(width, height) <= kMaxSide) return {};
    return Fail("a picture cannot be {0}x{1}: each side must lie between 1 and {2}", width, height, kMaxSide);
}

Bitmap::Bitmap(int width, int height, Color32 fill) : m_width(width), m_height(height) {
    // Comes before the allocation, so a refused size takes no memory.
    CheckSize(width, height).OrThrow();
    m_pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

}  // namespace gamehost
