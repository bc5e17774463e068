#pragma once

#include <optional>

#include "host/tools/ElementAttribute.h"

namespace gamehost {

/// A field whose choices come from a member of another object, reached from the edited one by a dotted path.
class ElementReferenceAttribute final : public ElementAttribute {
public:
    std::optional<std::vector<std::string>> ReferenceFieldNames;
    /// The path starts at a class rather than at the edited object; such paths are not followed here.
    bool IsGlobalReference = false;

    /// The member at the end of path `index`, as `Follow` finds it; null for no such path or an empty one.
    BoxedValue GetReferenceFieldObj(const Handle<Object>& object, int index) const;

    /// The member at a dotted path from the object, each step a field of the object that the one before holds;
    /// null for a missing member or a step through something that is no object.
    static BoxedValue Follow(const Handle<Object>& object, std::string_view path);
};

}  // namespace gamehost
