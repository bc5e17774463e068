#pragma once

#include <lua.hpp>

#include "lua/TypeInfo.h"

namespace gamehost::lua {

/// The script side of declared types. Each has a class table, which scripts see and which holds its functions; a
/// hidden table of its variables and constants; and a metatable for its objects, made when first needed. Members
/// are looked up along the base classes when first used, so the order of declaration does not matter, and objects
/// keep the functions that they found in a table of methods, which their `__index` reads before it turns to C.
class ClassTables {
public:
    /// Makes the table on top a class table, of a type or of a static library, unless it is one already.
    static void Adopt(lua_State* L, const TypeInfo* type);
    /// Replaces the class table on top by its table of variables.
    static void ToVariables(lua_State* L);
    /// Of a type or of a static library.
    static bool IsClassTable(lua_State* L, int index);
    /// The type of the class table at that index, or null.
    static const TypeInfo* TypeAt(lua_State* L, int index);
    /// Objects of every class forget where they found a function of that name, so that they see the one that a
    /// class table holds now.
    static void ForgetMethod(lua_State* L, std::string_view name);

    /// Pops a function that declares the type, to be called when scripts first meet one of its objects.
    static void SetOpener(lua_State* L, const TypeInfo& type);

    static void PushMetatable(lua_State* L, const TypeInfo& type);
    /// Nil for a type that is not declared.
    static void PushClassTable(lua_State* L, const TypeInfo& type);
    static void PushEnumValues(lua_State* L, const TypeInfo& type);
};

}  // namespace gamehost::lua
