/*
 * Builds the Lua table behind a script component and reads values out of Lua for the engine.
 * CreateLuaInstance hands over to CreateInstance, which runs the compiled file, takes its first
 * result as the table and turns a standard exception into a log entry and an empty table.
 * ProduceValue and Foreach work on the raw Lua stack, where a push changes what index -1 means, so
 * their steps depend on their order.
 */
#include "host/core/components/LuaComponentDetail.h"

#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "host/core/LuaManager.h"
#include "lua/ClassTables.h"

namespace gamehost {
namespace {

lua::Table RunInstanceFile(const std::string& filename, bool compileAgain) {
    const Handle<LuaManager> host = LuaManager::Instance();
    if (!host) throw Error("there is no script host");
    // All results, since returning nil is a choice and returning nothing a mistake.
    const std::vector<lua::Value> results = host->CompiledFile(filename, compileAgain).Apply();
    if (results.empty()) throw ScriptError("table expected, got no value");
    return results.front().As<lua::Table>();
}

template <class... Structs>
void PushZero(lua_State* L, const lua::TypeInfo& type) {
    if (!type.entries.empty()) return lua::Box::PushEnum(L, type, 0);
    const auto push = [&]<class T>(std::type_identity<T>) {
        // Every byte is zero, so a Quaternion comes out as four zeros and not as the identity
        // rotation.
        if (&type == &lua::typeInfo<T>) lua::Push(L, std::bit_cast<T>(std::array<std::byte, sizeof(T)>()));
        return &type == &lua::typeInfo<T>;
    };
    // The fold stops at the first type that matches, so at most one value is pushed. A type
    // outside the list gives nil.
    if (!(push(std::type_identity<Structs>()) || ...)) lua_pushnil(L);
}

}  // namespace

lua::Table LuaComponentDetail::CreateLuaInstance(const std::string& filename, const Handle<SceneObject>& go,
                                                 const Handle<LuaComponent>& component) {
    return CreateInstance(filename, go, component, false);
}

lua::Table LuaComponentDetail::CreateInstance(const std::string& filename, const Handle<SceneObject>& go,
                                              const Handle<LuaComponent>& component, bool compileAgain) {
    try {
        lua::Table instance = RunInstanceFile(filename, compileAgain);
        if (instance) {
            instance.RawSet("gameObject", go);
            instance.RawSet("component", component);
        }
        return instance;
    } catch (const std::exception& error) {
        EngineLog::Error("Create lua instance failed, lua filename : {0}\nexception: {1}", filename, error);
        Application::NoteUncaught(error);
        return {};
    }
}

std::tuple<lua::Value, lua::Value, bool> LuaComponentDetail::ProduceValue(const lua::Value& valueOrType) {
    if (valueOrType.IsNil()) return {};
    const lua::Call call(lua::State::Current());
    lua_State* const L = call.L;
    valueOrType.Push(L);
    if (const lua::TypeInfo* type = lua::ClassTables::TypeAt(L, -1)) {
        // Whatever this pushes lies above the type, so index -1 now reads the zero.
        PushZero<Vector2, Vector3, Vector4, Quaternion, Color, Rect, Bounds, Ray, LayerMask>(L, *type);
        return {lua::Read<lua::Value>(L, -1), valueOrType, true};
    }
    const lua::Box* box = lua::Box::At(L, -1);
    // A value without a box is the script's own: the number 5 gives (5, "number", false).
    box ? lua::ClassTables::PushClassTable(L, *box->type) : lua::Push(L, luaL_typename(L, -1));
    return {valueOrType, lua::Read<lua::Value>(L, -1), false};
}

void LuaComponentDetail::Foreach(const lua::Table& table, const FieldVisitor& action) {
    const lua::Call call(table.GetState());
    lua_State* const L = call.L;
    table.Push(L);
    for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1)) {
        // lua_tolstring would turn a number key into a string in place, which confuses lua_next,
        // so other keys are passed over before any text is read. The pop in the loop header still
        // runs and leaves the key for the next step.
        if (lua_type(L, -2) != LUA_TSTRING) continue;
        if (const auto value = lua::Read<OptionalField>(L, -1)) action(lua::Read<std::string_view>(L, -2), *value);
    }
}

lua::Table LuaComponentDetail::CreateFieldListener(lua::State& state) {
    return state.LoadBuiltin("Runtime/FieldProxy.lua").Call<lua::Table>();
}

}  // namespace gamehost
