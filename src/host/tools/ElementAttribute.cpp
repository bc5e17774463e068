#include "host/tools/ElementAttribute.h"

#include <algorithm>

namespace gamehost {

Color ElementAttribute::CustomColor() const {
    const auto at = [this](std::size_t i) { return i < CustomColorData.size() ? CustomColorData[i] : 0.0f; };
    return {at(0), at(1), at(2), at(3)};
}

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
