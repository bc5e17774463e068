#pragma once

#include "base/Text.h"
#include "lua/TypeInfo.h"

namespace gamehost {

/// Finds the types of saved enumeration values again.
struct LuaComponentTypeTraits {
    /// Null unless a script state has declared such an enumeration. "Outer+Inner" names a nested one, too.
    static const lua::TypeInfo* FindType(std::string_view typeName) {
        const lua::TypeInfo* type = lua::TypeInfo::Find(Replace(typeName, "+", "."));
        return type && !type->entries.empty() ? type : nullptr;
    }
};

}  // namespace gamehost
