#pragma once

#include <vector>

#include "base/Bytes.h"
#include "base/Result.h"
#include "engine/render/Color32.h"

namespace gamehost {

/// Whole pixels, from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    /// Rounds the edges, and cuts off what lies outside a surface of that size.
    static PixelRect Within(const Rect& rect, int width, int height);

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// Throws when it is empty or not wholly inside a surface of that size.
    void CheckInside(int surfaceWidth, int surfaceHeight) const;
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, the bottom row first. Any thread.
class Bitmap {
public:
    static constexpr int kMaxSide = 8192;
    /// Whether each side lies between 1 and `kMaxSide`.
    static Status CheckSize(std::int64_t width, std::int64_t height);

    /// Throws for a size that `CheckSize` refuses.
    Bitmap(int width, int height, Color32 fill = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::span<Color32> Pixels() { return m_pixels; }
    std::span<const Color32> Pixels() const { return m_pixels; }
    /// Unchecked.
    Color32& At(int x, int y) { return m_pixels[y * m_width + x]; }
    const Color32& At(int x, int y) const { return m_pixels[y * m_width + x]; }

private:
    int m_width;
    int m_height;
    std::vector<Color32> m_pixels;
};

}  // namespace gamehost
