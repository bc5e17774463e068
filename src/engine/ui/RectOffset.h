#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gamehost {

/// Four distances inwards from the edges of a rectangle, in pixels. Scripts share it with the host.
class RectOffset {
public:
    RectOffset() = default;
    RectOffset(int left, int right, int top, int bottom) : left(left), right(right), top(top), bottom(bottom) {}

    /// Held within what an int holds, whatever a script set.
    int Horizontal() const { return Sum(left, right); }
    int Vertical() const { return Sum(top, bottom); }

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

private:
    static int Sum(int a, int b) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
};

}  // namespace gamehost
