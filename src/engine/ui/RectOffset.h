#pragma once

namespace gamehost {

/// Four distances inwards from the edges of a rectangle, in pixels. Scripts share it with the host.
class RectOffset {
public:
    RectOffset() = default;
    RectOffset(int left, int right, int top, int bottom) : left(left), right(right), top(top), bottom(bottom) {}

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

}  // namespace gamehost
