#include "host/tools/ElementWithArrayAttribute.h"

#include <algorithm>

namespace gamehost {

int ElementWithArrayAttribute::ArrayIndexToRefIndex(int arrayIndex) const {
    if (!HasIds() || arrayIndex < 0 || arrayIndex >= static_cast<int>(RefIndices->size())) return arrayIndex;
    return (*RefIndices)[static_cast<std::size_t>(arrayIndex)];
}

int ElementWithArrayAttribute::RefIndexToArrayIndex(int refIndex) const {
    if (!HasIds()) return refIndex;
    const auto found = std::ranges::find(*RefIndices, refIndex);
    return found == RefIndices->end() ? -1 : static_cast<int>(found - RefIndices->begin());
}

}  // namespace gamehost
