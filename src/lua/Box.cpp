#include "lua/Box.h"

#include "lua/ClassTables.h"

namespace gamehost::lua {
namespace {

std::string_view KindAt(lua_State* L, int index) {
    Box* box = Box::At(L, index);
    if (!box) return luaL_typename(L, index);
    return box->kind == Box::Kind::EngineObject && !box->EngineObject() ? "a destroyed object"
                                                                        : box->type->DisplayName();
}

/// Pushes the weak table of the userdata that scripts hold, by the address of their object.
void PushKnownBoxes(lua_State* L) {
    static char key;
    lua_pushlightuserdata(L, &key);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_isnil(L, -1)) return;

    lua_pop(L, 1);
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_pushlightuserdata(L, &key);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

/// With a table on top, replaces it by its box under `key`; `make` pushes that box when `fits` refuses what is
/// there.
void PushCached(lua_State* L, const auto& pushKey, const auto& fits, const auto& make) {
    pushKey();
    lua_rawget(L, -2);
    if (Box* known = Box::At(L, -1); !known || !fits(*known)) {
        lua_pop(L, 1);
        make();
        pushKey();
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_replace(L, -2);
}

}  // namespace

TypeError::TypeError(lua_State* L, int index, std::string_view expected)
    : TypeError(index, Format("{0} expected, got {1}", expected, KindAt(L, index))) {}

void* Box::PointerTo(const TypeInfo& wanted) const {
    void* object = pointer;
    if (!object) return nullptr;
    for (const TypeInfo* declared = type; declared != &wanted; declared = declared->base) {
        if (!declared->base) return nullptr;
        object = declared->toBase(object);
    }
    return object;
}

Box& Box::Push(lua_State* L, const TypeInfo& type, Kind kind, std::size_t size) {
    auto* box = new (lua_newuserdata(L, sizeof(Box) + size)) Box{0, kind, &type, nullptr, nullptr};
    ClassTables::PushMetatable(L, type);
    lua_setmetatable(L, -2);
    box->tag = kTag;
    return *box;
}

void Box::PushObject(lua_State* L, Object* object) {
    if (!object || !object->IsAlive()) return lua_pushnil(L);
    Handle<Object> handle(object);
    void* const key = const_cast<void*>(handle.Identity());
    PushKnownBoxes(L);
    PushCached(
        L, [&] { lua_pushlightuserdata(L, key); }, [](const Box&) { return true; },
        [&] { Push(L, TypeInfo::Find(*object), Kind::EngineObject, sizeof handle).Emplace(std::move(handle)); });
}

void Box::PushShared(lua_State* L, const TypeInfo& declared, std::shared_ptr<void> object) {
    if (!object) return lua_pushnil(L);
    const TypeInfo* type = &declared;
    void* pointer = object.get();
    if (declared.toDynamic) {
        const auto dynamic = declared.toDynamic(pointer);
        if (const TypeInfo* actual = TypeInfo::Find(*dynamic.type); actual && actual->DerivesFrom(declared)) {
            type = actual;
            pointer = dynamic.object;
        }
    }
    PushKnownBoxes(L);
    // An object and its first member share an address.
    PushCached(
        L, [&] { lua_pushlightuserdata(L, pointer); },
        [&](const Box& known) { return known.type->DerivesFrom(*type); },
        [&] {
            Box& box = Push(L, *type, Kind::Shared, sizeof object);
            box.Emplace(std::move(object));
            box.pointer = pointer;
        });
}

void Box::PushEnum(lua_State* L, const TypeInfo& type, int value) {
    ClassTables::PushEnumValues(L, type);
    PushCached(
        L, [&] { lua_pushinteger(L, value); }, [](const Box&) { return true; },
        [&] { PushValue(L, type, value); });
}

int Box::Finalize(lua_State* L) {
    if (Box* box = At(L, 1)) {
        box->tag = 0;
        if (box->destroy) box->destroy(box + 1);
    }
    return 0;
}

}  // namespace gamehost::lua
