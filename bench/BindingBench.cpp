/*
 * Times Lua access to a bound C++ class against the same class bound by hand on the Lua C API, and
 * a callback into Lua against a bare `lua_pcall`. `Access` makes a state and an object, compiles
 * one loop around the chosen statement and times only calls of that loop. `CallScript` makes one
 * crossing from C++ per iteration instead. Template arguments choose the statement, the binding
 * and the form.
 */
#include <cstring>

#include "Bench.h"
#include "bindings/LuaBinder.h"
#include "engine/scene/Behaviour.h"
#include "lua/Module.h"

namespace gamehost::bench {
namespace {

// Accesses in one call of the script, so that the cost of entering it from C++ is spread over
// 1,000 of them.
constexpr int kBatch = 1000;

struct Counter : Behaviour {
    void Add(double amount) { value += amount; }
    double value = 0;
};

/// The same class bound by hand, in the two usual forms. Every function checks the metatable.
namespace by_hand {

// Raises a Lua error when argument 1 is not a userdata with this metatable.
double& Self(lua_State* L) {
    return *static_cast<double*>(luaL_checkudata(L, 1, "Counter"));
}

int Add(lua_State* L) {
    Self(L) += luaL_checknumber(L, 2);
    return 0;
}

/// One C `__index` serves the method and the property.
int Index(lua_State* L) {
    if (std::strcmp(luaL_checkstring(L, 2), "Value") == 0) return lua_pushnumber(L, Self(L)), 1;
    // The key is on top of the stack and is replaced by its entry in the methods table, or nil.
    lua_rawget(L, lua_upvalueindex(1));
    return 1;
}

int Assign(lua_State* L) {
    if (std::strcmp(luaL_checkstring(L, 2), "Value") == 0) Self(L) = luaL_checknumber(L, 3);
    return 0;
}

/// Or the table of methods is the `__index`, which the compiler resolves inside a trace; such a class has no
/// properties.
template <bool MethodTable>
lua::Value Make(lua::State& state) {
    const lua::Call call(state);
    lua_State* const L = call.L;
    new (lua_newuserdata(L, sizeof(double))) double();
    luaL_newmetatable(L, "Counter");
    lua_newtable(L);
    lua_pushcfunction(L, Add);
    lua_setfield(L, -2, "Add");
    if constexpr (!MethodTable) {
        // Takes the methods table off the stack as upvalue 1 and leaves the closure in its place,
        // so the `__index` line below serves both forms.
        lua_pushcclosure(L, Index, 1);
        lua_pushcfunction(L, Assign);
        lua_setfield(L, -3, "__newindex");
    }
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    return lua::Read<lua::Value>(L, -1);
}

}  // namespace by_hand

lua::Value MakeBound(lua::State& state) {
    lua::Module(state).Class<Counter, Behaviour>("Counter").Method<&Counter::Add>("Add").Field<&Counter::value>(
        "Value");
    return SceneObject::New("counter")->AddComponent<Counter>();
}

constexpr const char* kStatements[] = {"object:Add(1)", "local _ = object.Value", "object.Value = i"};

template <int Statement, lua::Value (*Make)(lua::State&)>
void Access(benchmark::State& timing) {
    const auto state = lua::State::Create();
    // Done for the hand-written class too, so that both sides run in a state set up alike.
    LuaBinder::Bind(*state);
    const lua::Value object = Make(*state);
    const auto loop = state->LoadString(
        Format("local object = ... for i = 1, {0} do {1} end", kBatch, kStatements[Statement]), "bench");
    for (auto _ : timing) loop.Call(object);
    state->Close();
}

template <bool Bare>
void CallScript(benchmark::State& timing) {
    const auto state = lua::State::Create();
    LuaBinder::Bind(*state);
    const auto function =
        state->LoadString("local n = 0 return function(x) n = n + x end", "bench").Call<lua::Function>();
    if constexpr (Bare) {
        lua_State* const L = state->Running();
        function.Push(L);
        const int reference = luaL_ref(L, LUA_REGISTRYINDEX);
        for (auto _ : timing) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
            lua_pushnumber(L, 1);
            // Takes the function and its argument off and asks for no results, so the stack is
            // level again for the next iteration.
            lua_pcall(L, 1, 0, 0);
        }
    } else {
        const auto callback = lua::MakeCallback<Action<float>>(function);
        for (auto _ : timing) callback(1);
    }
    state->Close();
}

const Ratio method("Bindings: method call / hand-written, methods in a table", 1.25, Access<0, MakeBound>,
                   Access<0, by_hand::Make<true>>);
const Ratio methodByIndex("Bindings: method call / hand-written, a C __index", 1.25, Access<0, MakeBound>,
                          Access<0, by_hand::Make<false>>);
const Ratio reading("Bindings: property read / hand-written, a C __index", 1.25, Access<1, MakeBound>,
                    Access<1, by_hand::Make<false>>);
const Ratio writing("Bindings: property write / hand-written, a C __index", 1.25, Access<2, MakeBound>,
                    Access<2, by_hand::Make<false>>);
const Ratio callback("Bindings: callback into a script / bare lua_pcall", 1.5, CallScript<false>,
                     CallScript<true>);

}  // namespace
}  // namespace gamehost::bench
