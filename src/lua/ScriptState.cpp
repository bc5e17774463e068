#include "lua/ScriptState.h"

#include "base/Text.h"
#include "lua/Member.h"

namespace gamehost::lua {
namespace {

std::string_view EventName(int event) {
    switch (event) {
        case LUA_HOOKCALL: return "call";
        case LUA_HOOKRET: return "return";
        case LUA_HOOKTAILRET: return "tail return";
        case LUA_HOOKLINE: return "line";
        default: return "count";
    }
}

}  // namespace

Value ScriptState::DoString(const std::string& text, const std::string& chunkName) {
    return State::Current().LoadString(text, chunkName).Call<Value>();
}

Value ScriptState::GetGlobal(const std::string& path) {
    Value current = State::Current().Globals();
    for (const std::string_view step : Split(path, '.')) {
        if (!current.Is<Table>()) return {};
        current = current.As<Table>().Get(step);
    }
    return current;
}

void ScriptState::SetGlobal(const std::string& path, const Value& value) {
    const auto steps = Split(path, '.');
    Table table = State::Current().Globals();
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        Value next = table.Get(steps[i]);
        if (next.IsNil()) {
            next = State::Current().NewTable();
            table.Set(steps[i], next);
        }
        if (!next.Is<Table>()) throw Error("{0} holds no table", Join(std::span(steps).first(i + 1), "."));
        table = next.As<Table>();
    }
    table.Set(steps.back(), value);
}

void ScriptState::CollectGarbage() {
    State::Current().CollectGarbage();
}

double ScriptState::MemoryInUse() {
    const Call call(State::Current());
    return lua_gc(call.L, LUA_GCCOUNT, 0) * 1024.0 + lua_gc(call.L, LUA_GCCOUNTB, 0);
}

void ScriptState::SetHook(HookFunction hook, const std::string& mask, int count) {
    int events = 0;
    if (mask.find('c') != std::string::npos) events |= LUA_MASKCALL;
    if (mask.find('r') != std::string::npos) events |= LUA_MASKRET;
    if (mask.find('l') != std::string::npos) events |= LUA_MASKLINE;
    if (count > 0) events |= LUA_MASKCOUNT;
    if (!hook) events = 0;
    s_hook = events ? std::move(hook) : HookFunction();
    const Call call(State::Current());
    lua_sethook(call.L, events ? OnHook : nullptr, events, count);
}

void ScriptState::OnHook(lua_State* L, lua_Debug* record) {
    State& state = State::Of(L);
    Member::Guarded(L, state, [&] {
        lua_getinfo(L, "nSl", record);
        const Table where = state.NewTable();
        where.RawSet("event", EventName(record->event));
        if (record->name) where.RawSet("name", std::string_view(record->name));
        where.RawSet("source", std::string_view(record->source));
        where.RawSet("short_src", std::string_view(record->short_src));
        where.RawSet("what", std::string_view(record->what));
        where.RawSet("currentline", record->currentline);
        where.RawSet("linedefined", record->linedefined);
        // The callback may clear the hook, and with it the only copy.
        const HookFunction hook = s_hook;
        bool returned = false;
        const ScopeExit removeFailed([&] {
            if (returned) return;
            s_hook = {};
            lua_sethook(L, nullptr, 0, 0);
        });
        hook(static_cast<void*>(L), where);
        returned = true;
        return 0;
    });
}

}  // namespace gamehost::lua
