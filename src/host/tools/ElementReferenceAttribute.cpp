#include "host/tools/ElementReferenceAttribute.h"

#include "base/Text.h"
#include "engine/scene/Fields.h"

namespace gamehost {

BoxedValue ElementReferenceAttribute::GetReferenceFieldObj(const Handle<Object>& object, int index) const {
    if (IsGlobalReference || !ReferenceFieldNames || index < 0 ||
        index >= static_cast<int>(ReferenceFieldNames->size()))
        return nullptr;
    const std::string& path = (*ReferenceFieldNames)[static_cast<std::size_t>(index)];
    return path.empty() ? nullptr : Follow(object, path);
}

BoxedValue ElementReferenceAttribute::Follow(const Handle<Object>& object, std::string_view path) {
    Object* current = object ? object.Get() : nullptr;
    BoxedValue value;
    for (const std::string_view name : Split(path, '.')) {
        if (!current) return nullptr;
        value = Fields::Of(*current).GetBoxed(name);
        if (!value) return nullptr;
        current = const_cast<Object*>(value->Identity());
    }
    return value;
}

}  // namespace gamehost
