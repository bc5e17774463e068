/*
 * Does the work behind the conversion templates that needs no template: telling engine objects by
 * class, raising mismatches, and moving 64-bit integers, byte arrays and class tables between C++
 * and Lua. The 64-bit paths call Lua functions kept in the registry, which must be there before
 * the first such value crosses. Texts and byte arrays normally go straight to their push function;
 * once the shared count `handedOver` reaches its threshold, they come through `PushPaced`, which
 * resets it.
 */
#include "lua/Convert.h"

#include <algorithm>
#include <climits>

#include "lua/ClassTables.h"

namespace gamehost::lua {
namespace {

/// The C interface cannot make or inspect such a value, so Runtime/Int64.lua does that.
void CallInt64Helper(lua_State* L, const char* name, int argumentCount) {
    lua_getfield(L, LUA_REGISTRYINDEX, name);
    // Moves the function below its arguments, as `lua_call` expects; with none it stays where it
    // is.
    lua_insert(L, -1 - argumentCount);
    lua_call(L, argumentCount, 1);
}

[[gnu::noinline]] bool IncludesAsSubclass(const TypeInfo& type, Box& box) {
    if (box.type->DerivesFrom(type)) return true;
    // A declaration may skip a base class.
    return type.objectClass && box.EngineObject() && type.objectClass->includes(*box.EngineObject());
}

bool Includes(const TypeInfo& type, Box& box) {
    return box.kind == Box::Kind::EngineObject && (box.type == &type || IncludesAsSubclass(type, box));
}

const ObjectClass* ObjectClassAt(lua_State* L, int index) {
    const TypeInfo* type = ClassTables::TypeAt(L, index);
    return type ? type->objectClass : nullptr;
}

}  // namespace

std::string detail::ErrorText(lua_State* L) {
    std::size_t size = 0;
    // A number passes `lua_isstring` too and gives its text. The error stays on the stack for the
    // caller to pop, after this copy is made.
    const char* text = lua_isstring(L, -1) ? lua_tolstring(L, -1, &size) : nullptr;
    return text ? std::string(text, size) : "error in error handling";
}

void detail::ThrowMismatch(lua_State* L, int index, std::string_view expected) {
    throw TypeError(L, index, expected);
}

void detail::ThrowNoObject(lua_State* L, int index, std::string_view expected) {
    if (lua_isnoneornil(L, index)) throw MissingObject(index, expected);
    throw TypeError(L, index, expected);
}

void detail::ThrowOutOfRange(int index, double number) {
    throw TypeError(index, Format("the number {0} is out of range", number));
}

const std::uint64_t* detail::Int64At(lua_State* L, int index, bool* isSigned) {
    if (lua_type(L, index) != detail::kCData) return nullptr;
    // The helper answers nil for any other cdata, otherwise whether the integer is signed. The
    // stack is level again before `index` is used once more, so a negative index still holds.
    lua_pushvalue(L, index);
    CallInt64Helper(L, "gamehost.isSigned", 1);
    const bool isInt64 = !lua_isnil(L, -1);
    if (isSigned) *isSigned = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return isInt64 ? static_cast<const std::uint64_t*>(lua_topointer(L, index)) : nullptr;
}

void detail::PushPaced(lua_State* L, void (*push)(lua_State*, const void*), const void* value) {
    struct Paced {
        void (*push)(lua_State*, const void*);
        const void* value;
        // At the threshold of 262144 bytes this gives a step of 256.
        int kilobytes;
    } paced{push, value, static_cast<int>(std::min<std::size_t>(std::exchange(handedOver, 0) >> 10, INT_MAX))};

    // A protected call keeps no results, so the value waits in the registry.
    static char pushedKey;
    const lua_CFunction pushPaced = [](lua_State* L) {
        const auto& paced = *static_cast<const Paced*>(lua_touserdata(L, 1));
        lua_gc(L, LUA_GCSTEP, paced.kilobytes);
        // The key goes below the value that `push` adds, the order `lua_rawset` takes.
        lua_pushlightuserdata(L, &pushedKey);
        paced.push(L, paced.value);
        lua_rawset(L, LUA_REGISTRYINDEX);
        return 0;
    };
    if (lua_cpcall(L, pushPaced, &paced) != 0) {
        std::string message = detail::ErrorText(L);
        lua_pop(L, 1);
        throw ScriptError(message);
    }
    // Fetches the value, then clears the entry, which would otherwise keep it from being
    // collected.
    lua_pushlightuserdata(L, &pushedKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    // Clearing a key that is there allocates nothing.
    lua_pushlightuserdata(L, &pushedKey);
    lua_pushnil(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void detail::PushInt64(lua_State* L, std::uint64_t bits, bool isSigned) {
    // The bits are written over the helper's result in place, so it must return a new value at
    // each call. Signedness only picks the type: -1 arrives as 64 set bits either way.
    CallInt64Helper(L, isSigned ? "gamehost.newInt64" : "gamehost.newUint64", 0);
    *static_cast<std::uint64_t*>(const_cast<void*>(lua_topointer(L, -1))) = bits;
}

bool detail::IsObjectOrNil(lua_State* L, int index, const TypeInfo& type) {
    Box* box = Box::At(L, index);
    return box ? Includes(type, *box) : lua_isnoneornil(L, index);
}

Object* detail::ReadOtherObject(lua_State* L, int index, const TypeInfo& type, Box* box) {
    if (box && Includes(type, *box)) return box->EngineObject();
    if (!lua_isnoneornil(L, index)) ThrowMismatch(L, index, type.DisplayName());
    return nullptr;
}

bool Convert<ByteView>::Is(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TSTRING || Convert<Array>::Is(L, index);
}

ByteView Convert<ByteView>::Read(lua_State* L, int index) {
    std::size_t size = 0;
    if (lua_type(L, index) == LUA_TSTRING) return AsBytes(std::string_view(lua_tolstring(L, index, &size), size));
    if (void* array = Box::PointerAt(L, index, typeInfo<Array>)) return *static_cast<Array*>(array);
    throw TypeError(L, index, "string or byte array");
}

void Convert<ByteView>::PushArray(lua_State* L, const void* value) {
    const auto& bytes = *static_cast<const ByteView*>(value);
    // One userdata holds the span and then its bytes, so both live equally long: for 100 bytes the
    // payload is `sizeof(Array)` + 100.
    Box& box = Box::Push(L, typeInfo<Array>, Box::Kind::Value, sizeof(Array) + bytes.size());
    auto* const data = reinterpret_cast<std::uint8_t*>(&box + 1) + sizeof(Array);
    box.pointer = new (&box + 1) Array(data, bytes.size());
    std::ranges::copy(bytes, data);
}

bool Convert<ObjectClass>::Is(lua_State* L, int index) {
    // Declared types without an engine class, such as enums, do not count.
    return ObjectClassAt(L, index) != nullptr;
}

const ObjectClass& Convert<ObjectClass>::Read(lua_State* L, int index) {
    if (const ObjectClass* type = ObjectClassAt(L, index)) return *type;
    throw TypeError(L, index, "class of engine objects");
}

void Convert<ObjectClass>::Push(lua_State* L, const ObjectClass& type) {
    const TypeInfo* declared = TypeInfo::Find(type);
    declared ? ClassTables::PushClassTable(L, *declared) : lua_pushnil(L);
}

}  // namespace gamehost::lua
