#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/ValueBox.h"

namespace gamehost {

enum class ElemConditionType { Equal, NotEqual, Greater, Less, EGreater, ELess };

/// Shows a field only while members of the edited object, reached by dotted paths, compare as asked with values.
class ElemConditionAttribute final {
public:
    std::optional<std::vector<std::string>> checkElementNames;
    std::vector<BoxedValue> checkValues;
    std::vector<ElemConditionType> conditions;
    bool isFitToShow = false;

    /// False for no object; true without paths. Otherwise each path must reach a number or a text that compares
    /// with its value as its condition says; a missing member, or values that cannot be compared, fail.
    bool IsFitCondition(const Handle<Object>& object) const;
};

}  // namespace gamehost
