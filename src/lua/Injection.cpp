/*
 * Replaces a method in a class table with a Lua closure around the script function, and puts the
 * method back on request. The host method is saved in a registry table by class table and name the
 * first time it is replaced. A later injection wraps that saved method, not the earlier wrapper,
 * and Restore writes it back. Inject and Restore both call ClassTables::ForgetMethod once the
 * class table has changed.
 */
#include "lua/Injection.h"

#include "lua/ClassTables.h"
#include "lua/Member.h"

namespace gamehost::lua {
namespace {

// `mode` is the InjectionMode as a number, so the order of the enumerators matters here. `pack`
// counts the results because a nil would make the table's length unreliable: a method returning 5,
// nil still returns two values.
constexpr std::string_view kWrap = R"(
local mode, original, injected = ...
if mode == 0 then return injected end
if mode == 1 then return function(...) injected(...) return original(...) end end
local function pack(...) return {n = select("#", ...), ...} end
return function(...)
    local results = pack(original(...))
    injected(...)
    return unpack(results, 1, results.n)
end)";

/// The registry's table of the methods that injections took out, by class table and name; its keys are weak.
void PushOriginals(lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, "gamehost.injected");
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, "gamehost.injected");
}

/// Pushes the table of what was taken out of the class table at that index, made when `create`, or nil.
void PushOriginalsOf(lua_State* L, int classTable, bool create) {
    // `classTable` must be an absolute index, as it is read after this push.
    PushOriginals(L);
    lua_pushvalue(L, classTable);
    lua_rawget(L, -2);
    if (lua_isnil(L, -1) && create) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, classTable);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    // The result takes the slot of the registry's table, so one value is left on the stack.
    lua_replace(L, -2);
}

void CheckClassTable(lua_State* L, int index) {
    if (!ClassTables::IsClassTable(L, index)) throw Error("a class table was expected");
}

}  // namespace

void Injection::Inject(const Table& classTable, const std::string& method, const Function& function,
                       InjectionMode mode) {
    Call call(classTable.GetState());
    lua_State* L = call.L;
    classTable.Push(L);
    const int table = lua_gettop(L);
    CheckClassTable(L, table);
    PushOriginalsOf(L, table, true);
    const int originals = lua_gettop(L);

    // A saved method means that the class table now holds a wrapper, which must not be wrapped
    // again or saved as the original.
    Push(L, method);
    lua_rawget(L, originals);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        Push(L, method);
        lua_rawget(L, table);
        // The raw read does not look in base classes, so an inherited method is refused here, as
        // is a field that is not a host function.
        if (!Member::OfFunction(L, -1)) throw Error("the class declares no method '{0}'", method);
        Push(L, method);
        lua_pushvalue(L, -2);
        lua_rawset(L, originals);
    }
    const int original = lua_gettop(L);

    if (luaL_loadbuffer(L, kWrap.data(), kWrap.size(), "=(injection)") != 0) call.ThrowTop();
    lua_pushinteger(L, static_cast<int>(mode));
    lua_pushvalue(L, original);
    function.Push(L);
    // Runs the chunk, which returns the function to be stored.
    call.Run(3, 1);
    Push(L, method);
    lua_insert(L, -2);
    lua_rawset(L, table);
    ClassTables::ForgetMethod(L, method);
}

bool Injection::Restore(const Table& classTable, const std::string& method) {
    const Call call(classTable.GetState());
    lua_State* L = call.L;
    classTable.Push(L);
    const int table = lua_gettop(L);
    CheckClassTable(L, table);
    PushOriginalsOf(L, table, false);
    if (lua_isnil(L, -1)) return false;
    const int originals = lua_gettop(L);
    Push(L, method);
    lua_rawget(L, originals);
    if (lua_isnil(L, -1)) return false;
    Push(L, method);
    lua_insert(L, -2);
    lua_rawset(L, table);
    Push(L, method);
    // Without this, IsInjected would stay true after the method is back.
    lua_pushnil(L);
    lua_rawset(L, originals);
    ClassTables::ForgetMethod(L, method);
    return true;
}

bool Injection::IsInjected(const Table& classTable, const std::string& method) {
    const Call call(classTable.GetState());
    lua_State* L = call.L;
    classTable.Push(L);
    PushOriginalsOf(L, lua_gettop(L), false);
    if (lua_isnil(L, -1)) return false;
    Push(L, method);
    lua_rawget(L, -2);
    // The table for the class can exist without this name, after a Restore for instance.
    return !lua_isnil(L, -1);
}

}  // namespace gamehost::lua
