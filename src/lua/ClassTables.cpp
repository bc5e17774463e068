#include "lua/ClassTables.h"

#include <algorithm>

#include "base/Text.h"
#include "lua/Member.h"

namespace gamehost::lua {
namespace {

// The array parts of the two kinds of metatable.
enum ObjectSlot { kEnumValues = 1 };
enum ClassSlot { kVariables = 1, kType };

// The upvalues of the C index functions. A class has its own variables and its base type. Objects have their
// type, and the tables that their `__index` and `__newindex` read before they turn to C: the functions that they
// have used, and the accessors of the variables that they have used.
constexpr int kOwnVariables = lua_upvalueindex(1);
constexpr int kOwnType = lua_upvalueindex(2);
constexpr int kMethods = lua_upvalueindex(1);
constexpr int kGetters = lua_upvalueindex(3);
constexpr int kSetters = lua_upvalueindex(4);

char classMark;

/// Makes the `__index` and the `__newindex` of objects from their tables of members and their C fallbacks. They
/// look up what objects have used in Lua, so that the compiler resolves it inside a trace. A tail call leaves no
/// frame of its own between the host and the script, whose errors then say where the script indexed.
constexpr std::string_view kObjectIndexMaker = R"(
local methods, getters, setters, index, assign = ...
return function(object, key)
    local method = methods[key]
    if method ~= nil then return method end
    local get = getters[key]
    if get ~= nil then return get(object, key) end
    return index(object, key)
end, function(object, key, value)
    local set = setters[key]
    if set ~= nil then return set(object, key, value) end
    return assign(object, key, value)
end)";

// In the registry, a type's object metatable, or the function that declares it, lies under the type's address,
// and its class table under the address of its `base`. The metatable is made when first needed, since most classes
// that a state declares never have an object there.

void PushKey(lua_State* L, const TypeInfo& type) {
    lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
}

void PushClassKey(lua_State* L, const TypeInfo& type) {
    lua_pushlightuserdata(L, const_cast<void*>(static_cast<const void*>(&type.base)));
}

/// Replaces the key on top by the member of the type or of a base class, or by nil.
void FindInherited(lua_State* L, const TypeInfo* type) {
    const int key = lua_gettop(L);
    for (; type; type = type->base) {
        ClassTables::PushClassTable(L, *type);
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, key);
            lua_rawget(L, -2);
            if (lua_isnil(L, -1)) {
                lua_pop(L, 1);
                ClassTables::ToVariables(L);
                lua_pushvalue(L, key);
                lua_rawget(L, -2);
            }
        }
        if (!lua_isnil(L, -1)) break;
        lua_settop(L, key);
    }
    if (!type) lua_pushnil(L);
    lua_replace(L, key);
    lua_settop(L, key);
}

const TypeInfo* OwnType(lua_State* L) {
    return static_cast<const TypeInfo*>(lua_touserdata(L, kOwnType));
}

const Member* VariableOnTop(lua_State* L) {
    return lua_islightuserdata(L, -1) ? static_cast<const Member*>(lua_touserdata(L, -1)) : nullptr;
}

/// Sets the entry of the table at that index whose key is at index 2 to the value on top, which it pops.
void RememberAs(lua_State* L, int table) {
    lua_pushvalue(L, 2);
    lua_insert(L, -2);
    lua_rawset(L, table);
}

/// Pushes the member that the key at index 2 names along the base classes, or nil, and returns it if it is a
/// variable. Objects remember what they find.
const Member* PushInherited(lua_State* L, bool remember) {
    if (lua_type(L, 2) != LUA_TSTRING) return lua_pushnil(L), nullptr;
    lua_pushvalue(L, 2);
    FindInherited(L, OwnType(L));
    const Member* variable = VariableOnTop(L);
    if (remember && variable) {
        variable->PushAccessors(L);
        RememberAs(L, kSetters);
        RememberAs(L, kGetters);
    } else if (remember && lua_isfunction(L, -1)) {
        lua_pushvalue(L, -1);
        RememberAs(L, kMethods);
    }
    return variable;
}

/// Pushes the member of a class that the key at index 2 names, or nil. A variable is a light userdata, and is
/// returned too; anything else is the member's value itself.
const Member* PushMember(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_rawget(L, kOwnVariables);
    if (!lua_isnil(L, -1)) return VariableOnTop(L);
    lua_pop(L, 1);
    return PushInherited(L, false);
}

/// Hands a subscript that names no member to the class's indexer, if it has one for such keys.
bool CallIndexer(lua_State* L, const char* forNumbers, const char* forOthers, int argumentCount) {
    lua_settop(L, argumentCount);
    lua_pushstring(L, lua_type(L, 2) == LUA_TNUMBER ? forNumbers : forOthers);
    FindInherited(L, OwnType(L));
    if (lua_isnil(L, -1)) return false;
    lua_insert(L, 1);
    lua_call(L, argumentCount, 1);
    return true;
}

/// What objects have not used yet, and subscripts.
int IndexObject(lua_State* L) {
    if (const Member* variable = PushInherited(L, true)) return variable->Get(L);
    if (lua_isnil(L, -1)) CallIndexer(L, ".geti", ".get", 2);
    return 1;
}

/// The names of the variables of the type and of its bases.
std::vector<std::string> VariableNames(lua_State* L, const TypeInfo* type) {
    std::vector<std::string> names;
    for (; type; type = type->base) {
        ClassTables::PushClassTable(L, *type);
        if (lua_istable(L, -1)) {
            ClassTables::ToVariables(L);
            for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1))
                if (lua_type(L, -2) == LUA_TSTRING) names.emplace_back(lua_tostring(L, -2));
        }
        lua_pop(L, 1);
    }
    return names;
}

/// For the key at index 2, which names nothing of the type: says so, and what it may misspell.
int RefuseName(lua_State* L, const TypeInfo& type, std::string_view kind) {
    {
        const std::string name(TextOr(L, 2, luaL_typename(L, 2)));
        std::string message = Format("{0} has no {1} '{2}'", type.DisplayName(), kind, name);
        const std::vector<std::string> names = VariableNames(L, &type);
        if (const auto near = NearestName(name, {names.begin(), names.end()}))
            message += Format("; did you mean '{0}'?", *near);
        luaL_where(L, 1);
        Push(L, message);
        lua_concat(L, 2);
    }
    return lua_error(L);
}

int AssignObject(lua_State* L) {
    if (const Member* variable = PushInherited(L, true)) return variable->Set(L);
    if (lua_isnil(L, -1) && CallIndexer(L, ".seti", ".set", 3)) return 0;
    return RefuseName(L, *OwnType(L), "variable");
}

int IndexClass(lua_State* L) {
    const Member* variable = PushMember(L);
    if (!variable) return 1;
    return variable->isStatic ? variable->Get(L) : 0;
}

/// Scripts may add functions of their own to a class.
int AssignClass(lua_State* L) {
    if (const Member* variable = PushMember(L); variable && variable->isStatic) return variable->Set(L);
    if (!lua_isnil(L, -1) && !lua_isfunction(L, -1)) return luaL_error(L, "%s is read-only", lua_tostring(L, 2));
    // An enumeration has the values that the host gave it, and no others.
    if (const TypeInfo* type = ClassTables::TypeAt(L, 1); type && !type->entries.empty())
        return RefuseName(L, *type, "value");
    lua_settop(L, 3);
    lua_rawset(L, 1);
    return 0;
}

int ObjectToString(lua_State* L) {
    Box* box = Box::At(L, 1);
    if (!box) return luaL_argerror(L, 1, "host object expected");
    if (box->kind == Box::Kind::EngineObject) {
        Push(L, box->EngineObject() ? box->EngineObject()->ToString() : "null");
    } else if (const auto entries = box->type->entries; !entries.empty()) {
        const int value = box->Payload<int>();
        const auto entry = std::ranges::find(entries, value, &EnumEntry::value);
        Push(L, entry == entries.end() ? ToText(value) : std::string(entry->name));
    } else {
        lua_pushliteral(L, "ToString");
        FindInherited(L, box->type);
        if (!lua_isfunction(L, -1)) return Push(L, box->type->DisplayName()), 1;
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
    }
    return 1;
}

/// One object is one userdata, so two different ones are equal only when both are destroyed.
int ObjectsEqual(lua_State* L) {
    Box* const a = Box::At(L, 1);
    Box* const b = Box::At(L, 2);
    lua_pushboolean(L, a && b && a->EngineObject() == b->EngineObject());
    return 1;
}

/// Pops the table of variables, and gives the class metatable beneath it its two index functions.
void SetClassIndex(lua_State* L, const TypeInfo* base) {
    for (const auto& [event, function] : {luaL_Reg{"__index", IndexClass}, luaL_Reg{"__newindex", AssignClass}}) {
        lua_pushvalue(L, -1);
        lua_pushlightuserdata(L, const_cast<TypeInfo*>(base));
        lua_pushcclosure(L, function, 2);
        lua_setfield(L, -3, event);
    }
    lua_pop(L, 1);
}

/// The interpreter calls `__eq` only when both operands have the very same function.
void PushSharedFunction(lua_State* L, const char* name, lua_CFunction function) {
    lua_getfield(L, LUA_REGISTRYINDEX, name);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    lua_pushcfunction(L, function);
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, name);
}

/// Pushes the C fallbacks of objects' `__index` and `__newindex`, whose upvalues are those of the running
/// function.
void PushFallbacks(lua_State* L) {
    for (const lua_CFunction fallback : {IndexObject, AssignObject}) {
        for (int i = 1; i <= 4; ++i) lua_pushvalue(L, lua_upvalueindex(i));
        lua_pushcclosure(L, fallback, 4);
    }
}

/// Gives the metatable of the running fallback's objects their `__index` and `__newindex` in Lua. Each class
/// compiles its own, so that the compiler specializes them to the class and its tables of members to constants;
/// and only once its objects are first used, since most classes that a state declares never have any.
void CompileObjectIndex(lua_State* L) {
    const int top = lua_gettop(L);
    lua_pushvalue(L, kOwnType);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (luaL_loadbuffer(L, kObjectIndexMaker.data(), kObjectIndexMaker.size(), "=(object index)") != 0)
        lua_error(L);
    for (const int table : {kMethods, kGetters, kSetters}) lua_pushvalue(L, table);
    PushFallbacks(L);
    lua_call(L, 5, 2);
    lua_setfield(L, top + 1, "__newindex");
    lua_setfield(L, top + 1, "__index");
    lua_settop(L, top);
}

/// Objects' first `__index` and `__newindex`: each puts the compiled pair in place, and does its work in C this
/// once.
int IndexFirstObject(lua_State* L) {
    CompileObjectIndex(L);
    return IndexObject(L);
}

int AssignFirstObject(lua_State* L) {
    CompileObjectIndex(L);
    return AssignObject(L);
}

/// Gives the object metatable on top its first `__index` and `__newindex`, over empty tables of members.
void SetObjectIndex(lua_State* L, const TypeInfo& type) {
    const int metatable = lua_gettop(L);
    for (int i = 0; i < 3; ++i) lua_newtable(L);  // the methods, getters and setters
    for (const lua_CFunction first : {IndexFirstObject, AssignFirstObject}) {
        lua_pushvalue(L, metatable + 1);
        PushKey(L, type);
        lua_pushvalue(L, metatable + 2);
        lua_pushvalue(L, metatable + 3);
        lua_pushcclosure(L, first, 4);
    }
    lua_setfield(L, metatable, "__newindex");
    lua_setfield(L, metatable, "__index");
    lua_settop(L, metatable);
}

void PushNewMetatable(lua_State* L, const TypeInfo& type) {
    lua_createtable(L, 1, 6);
    SetObjectIndex(L, type);
    PushSharedFunction(L, "gamehost.toString", ObjectToString);
    lua_setfield(L, -2, "__tostring");
    if (type.objectClass) {
        PushSharedFunction(L, "gamehost.equal", ObjectsEqual);
        lua_setfield(L, -2, "__eq");
    }
    if (type.needsFinalizer) {
        PushSharedFunction(L, "gamehost.finalize", Box::Finalize);
        lua_setfield(L, -2, "__gc");
    }
    // Keeps the finalizer out of scripts' reach.
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");

    PushKey(L, type);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

bool PushClassMetatable(lua_State* L, int index) {
    if (!lua_istable(L, index) || !lua_getmetatable(L, index)) return false;
    lua_pushlightuserdata(L, &classMark);
    lua_rawget(L, -2);
    const bool isClass = lua_toboolean(L, -1) != 0;
    lua_pop(L, isClass ? 1 : 2);
    return isClass;
}

}  // namespace

void ClassTables::Adopt(lua_State* L, const TypeInfo* type) {
    if (PushClassMetatable(L, -1)) return lua_pop(L, 1);

    lua_createtable(L, 2, 4);
    lua_pushlightuserdata(L, &classMark);
    lua_pushboolean(L, true);
    lua_rawset(L, -3);
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");
    lua_pushlightuserdata(L, const_cast<TypeInfo*>(type));
    lua_rawseti(L, -2, kType);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, kVariables);
    SetClassIndex(L, type ? type->base : nullptr);
    lua_setmetatable(L, -2);

    if (!type) return;
    PushClassKey(L, *type);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void ClassTables::ToVariables(lua_State* L) {
    lua_getmetatable(L, -1);
    lua_rawgeti(L, -1, kVariables);
    lua_replace(L, -3);
    lua_pop(L, 1);
}

bool ClassTables::IsClassTable(lua_State* L, int index) {
    if (!PushClassMetatable(L, index)) return false;
    lua_pop(L, 1);
    return true;
}

void ClassTables::ForgetMethod(lua_State* L, std::string_view name) {
    // Object metatables lie in the registry under their types' keys, beside the class tables; their `__index`
    // holds the methods found.
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        if (lua_islightuserdata(L, -2) && lua_istable(L, -1) && !IsClassTable(L, -1)) {
            lua_pushliteral(L, "__index");
            lua_rawget(L, -2);
            const char* upvalue = lua_isfunction(L, -1) ? lua_getupvalue(L, -1, 1) : nullptr;
            if (upvalue && std::string_view(upvalue) == "methods" && lua_istable(L, -1)) {
                Push(L, name);
                lua_pushnil(L);
                lua_rawset(L, -3);
            }
            lua_pop(L, upvalue ? 2 : 1);
        }
        lua_pop(L, 1);
    }
}

const TypeInfo* ClassTables::TypeAt(lua_State* L, int index) {
    if (!PushClassMetatable(L, index)) return nullptr;
    lua_rawgeti(L, -1, kType);
    const auto* type = static_cast<const TypeInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    return type;
}

void ClassTables::SetOpener(lua_State* L, const TypeInfo& type) {
    PushKey(L, type);
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void ClassTables::PushMetatable(lua_State* L, const TypeInfo& type) {
    PushKey(L, type);
    lua_rawget(L, LUA_REGISTRYINDEX);
    const int found = lua_type(L, -1);
    if (found == LUA_TTABLE) return;

    // The metatable takes the opener's place first, so that the opener runs once.
    PushNewMetatable(L, type);
    lua_insert(L, -2);
    found == LUA_TFUNCTION ? lua_call(L, 0, 0) : lua_pop(L, 1);
}

void ClassTables::PushClassTable(lua_State* L, const TypeInfo& type) {
    PushClassKey(L, type);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_isnil(L, -1)) return;
    // A class that waits for its first use is declared with its metatable.
    lua_pop(L, 1);
    PushMetatable(L, type);
    PushClassKey(L, type);
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_replace(L, -2);
}

void ClassTables::PushEnumValues(lua_State* L, const TypeInfo& type) {
    PushMetatable(L, type);
    lua_rawgeti(L, -1, kEnumValues);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_rawseti(L, -3, kEnumValues);
    }
    lua_replace(L, -2);
}

}  // namespace gamehost::lua
