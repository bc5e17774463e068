#include "lua/Reference.h"

namespace gamehost::lua {

Reference::Slot::Slot(lua_State* L, int index)
    : state(State::Of(L).shared_from_this()), identity(lua_topointer(L, index)) {
    state->ReleaseDropped();
    lua_pushvalue(L, index);
    reference = luaL_ref(L, LUA_REGISTRYINDEX);
}

Reference::Slot::~Slot() {
    if (state->IsOpen()) state->m_dropped.Post(reference);
}

Reference::Reference(lua_State* L, int index) {
    if (!lua_isnoneornil(L, index) && State::Of(L).IsOpen()) m_slot = std::make_shared<const Slot>(L, index);
}

void Reference::ThrowReleased() {
    throw Error("the script reference is empty or has been released");
}

bool Value::IsNil() const {
    if (!m_push) return true;
    const Call call(State::Current());
    Push(call.L);
    return lua_isnil(call.L, -1);
}

std::string Value::ToString() const {
    if (!m_push) return {};
    Call call(State::Current());
    lua_pushliteral(call.L, "tostring");
    lua_rawget(call.L, LUA_GLOBALSINDEX);
    Push(call.L);
    if (lua_isnil(call.L, -1)) return {};
    if (lua_isboolean(call.L, -1)) return ToText(Read<bool>(call.L, -1));
    if (!lua_isstring(call.L, -1) || lua_isnumber(call.L, -1)) call.Run(1, 1);
    return Read<std::string>(call.L, -1);
}

Value Convert<Value>::Read(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua::Read<bool>(L, index);
        case LUA_TNUMBER: return lua::Read<double>(L, index);
        case LUA_TSTRING: return lua::Read<std::string>(L, index);
        default:
            Box* box = Box::At(L, index);
            if (box && box->kind == Box::Kind::EngineObject) return box->Payload<Handle<Object>>();
            return Reference(L, index);
    }
}

void detail::ThrowBadResult(std::string_view callee, const TypeError& error) {
    throw ScriptError(Format("{0} gave a bad result: {1}", callee, error));
}

std::vector<Value> Function::Apply(std::span<const Value> arguments) const {
    lua::Call call(GetState());
    if (!lua_checkstack(call.L, static_cast<int>(arguments.size()) + LUA_MINSTACK))
        throw ScriptError("too many arguments for a script function");
    Push(call.L);
    for (const Value& argument : arguments) argument.Push(call.L);
    call.Run(static_cast<int>(arguments.size()), LUA_MULTRET);

    std::vector<Value> results;
    for (int index = -call.Count(); index < 0; ++index) results.push_back(Read<Value>(call.L, index));
    return results;
}

void Function::SetEnvironment(const Table& environment) const {
    const lua::Call call(GetState());
    Push(call.L);
    environment.Push(call.L);
    lua_setfenv(call.L, -2);
}

void detail::Index(Call& call) {
    if (!lua_getmetatable(call.L, -2)) {
        lua_rawget(call.L, -2);
        return lua_replace(call.L, -2);
    }
    lua_pop(call.L, 1);
    lua_pushcclosure(call.L, [](lua_State* L) { return lua_gettable(L, 1), 1; }, 0);
    lua_insert(call.L, -3);
    call.Run(2, 1);
}

void detail::Assign(Call& call, bool raw) {
    // A nil or NaN key is an error even without metamethods.
    if (raw && lua_type(call.L, -2) == LUA_TSTRING) return lua_rawset(call.L, -3);
    const lua_CFunction rawSet = [](lua_State* L) { return lua_rawset(L, 1), 0; };
    const lua_CFunction set = [](lua_State* L) { return lua_settable(L, 1), 0; };
    lua_pushcfunction(call.L, raw ? rawSet : set);
    lua_insert(call.L, -4);
    call.Run(3, 0);
}

int Table::Length() const {
    const Call call(GetState());
    Push(call.L);
    return static_cast<int>(lua_objlen(call.L, -1));
}

std::vector<std::pair<Value, Value>> Table::Entries() const {
    const Call call(GetState());
    std::vector<std::pair<Value, Value>> entries;
    Push(call.L);
    for (lua_pushnil(call.L); lua_next(call.L, -2) != 0; lua_pop(call.L, 1))
        entries.emplace_back(Read<Value>(call.L, -2), Read<Value>(call.L, -1));
    return entries;
}

Table Table::Metatable() const {
    const Call call(GetState());
    Push(call.L);
    return lua_getmetatable(call.L, -1) ? Table(call.L, -1) : Table();
}

void Table::SetMetatable(const Table& metatable) const {
    const Call call(GetState());
    PushAll(call.L, metatable);
    lua_setmetatable(call.L, -2);
}

}  // namespace gamehost::lua
