#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace gamehost {

/// The sum, stopping at the limits of an order instead of wrapping round to the other end.
inline int OffsetOrder(int order, std::int64_t offset) {
    return static_cast<int>(std::clamp<std::int64_t>(order + offset, INT_MIN, INT_MAX));
}

}  // namespace gamehost
