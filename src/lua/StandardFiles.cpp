#include "lua/StandardFiles.h"

#include <string>

#include <lua.hpp>

#include "engine/core/StandardStream.h"

namespace gamehost::lua {
namespace {

// The upvalues of both replacements.
constexpr int kStdout = lua_upvalueindex(1);
constexpr int kStderr = lua_upvalueindex(2);
constexpr int kOriginal = lua_upvalueindex(3);
constexpr int kOutput = lua_upvalueindex(4);

StandardStream* StreamOf(lua_State* L, int file) {
    if (lua_rawequal(L, file, kStdout)) return &StandardStream::Out();
    if (lua_rawequal(L, file, kStderr)) return &StandardStream::Error();
    return nullptr;
}

/// Takes strings and numbers, as the io library does, and writes them at once.
void WriteArguments(lua_State* L, int first, int last, StandardStream& stream) {
    std::string text;
    for (int index = first; index <= last; ++index) {
        std::size_t size = 0;
        const char* part = luaL_checklstring(L, index, &size);
        text.append(part, size);
    }
    stream.Write(text);
}

/// Gives the results of the original function, called with the arguments.
int CallOriginal(lua_State* L) {
    lua_pushvalue(L, kOriginal);
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

/// `file:write(...)`, which gives the file.
int WriteToFile(lua_State* L) {
    StandardStream* stream = StreamOf(L, 1);
    if (!stream) return CallOriginal(L);
    WriteArguments(L, 2, lua_gettop(L), *stream);
    lua_settop(L, 1);
    return 1;
}

/// `io.write(...)`, which gives the default output file.
int WriteToOutput(lua_State* L) {
    const int count = lua_gettop(L);
    lua_pushvalue(L, kOutput);
    lua_call(L, 0, 1);
    StandardStream* stream = StreamOf(L, -1);
    if (!stream) return lua_pop(L, 1), CallOriginal(L);
    WriteArguments(L, 1, count, *stream);
    return 1;
}

/// Replaces the function at the key of the table on top by a closure of `replacement`.
void Replace(lua_State* L, const char* key, lua_CFunction replacement, int io) {
    lua_getfield(L, io, "stdout");
    lua_getfield(L, io, "stderr");
    lua_getfield(L, -3, key);
    lua_getfield(L, io, "output");
    lua_pushcclosure(L, replacement, 4);
    lua_setfield(L, -2, key);
}

}  // namespace

void RouteStandardFiles(lua_State* L) {
    lua_getglobal(L, "io");
    const int io = lua_gettop(L);
    Replace(L, "write", WriteToOutput, io);
    luaL_getmetatable(L, LUA_FILEHANDLE);
    Replace(L, "write", WriteToFile, io);
    lua_settop(L, io - 1);
}

}  // namespace gamehost::lua
