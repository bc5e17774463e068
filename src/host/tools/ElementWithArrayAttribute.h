#pragma once

#include <optional>

#include "host/tools/ElementAttribute.h"

namespace gamehost {

/// A field chosen from a list of names, with ids of their own where `RefIndices` gives one to each name.
class ElementWithArrayAttribute final : public ElementAttribute {
public:
    std::vector<std::string> ArrayData;
    std::optional<std::vector<int>> RefIndices;

    int ArrayIndexToRefIndex(int arrayIndex) const;
    /// -1 for an id that no name has.
    int RefIndexToArrayIndex(int refIndex) const;

private:
    bool HasIds() const { return RefIndices && RefIndices->size() == ArrayData.size(); }
};

}  // namespace gamehost
