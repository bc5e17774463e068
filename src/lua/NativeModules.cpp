/*
 * Makes the native modules available to `require`, either by opening them now and storing their
 * results, or by registering their openers. It relies on the registry's `_LOADED` and `_PRELOAD`
 * tables, so the package library must be open already.
 */
#include "lua/NativeModules.h"

#include <lua.hpp>

#include "lua/modules/MessagePack.h"
#include "lua/modules/ProtocolBuffers.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_lpeg(lua_State* L);
int luaopen_mime_core(lua_State* L);
int luaopen_socket_core(lua_State* L);
}

namespace gamehost::lua {
namespace {

/// "bit" is not among them: the interpreter opens it with its standard libraries.
constexpr luaL_Reg kOpenedAtOnce[] = {
    {"pb", OpenProtocolBuffers},        {"lpeg", luaopen_lpeg},        {"cjson", luaopen_cjson},
    {"cjson.safe", luaopen_cjson_safe}, {"cmsgpack", OpenMessagePack}, {"cmsgpack.safe", OpenSafeMessagePack},
};

constexpr luaL_Reg kOpenedOnFirstUse[] = {
    {"socket.core", luaopen_socket_core},
    {"mime.core", luaopen_mime_core},
};

}  // namespace

void OpenNativeModules(lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    for (const auto& [name, open] : kOpenedAtOnce) {
        lua_pushcfunction(L, open);
        // Openers get the module's name as their argument, just as `require` would pass it.
        lua_pushstring(L, name);
        lua_call(L, 1, 1);
        lua_setfield(L, -2, name);
    }
    // `require` looks here for a loader when a module is not loaded yet, so these openers cost
    // nothing until then.
    lua_getfield(L, LUA_REGISTRYINDEX, "_PRELOAD");
    for (const auto& [name, open] : kOpenedOnFirstUse) {
        lua_pushcfunction(L, open);
        lua_setfield(L, -2, name);
    }
}

}  // namespace gamehost::lua
