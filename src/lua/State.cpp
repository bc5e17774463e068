#include "lua/State.h"

#include <ranges>

#include "base/Text.h"
#include "engine/core/BuiltinContent.h"
#include "engine/core/StandardStream.h"
#include "lua/Member.h"
#include "lua/NativeModules.h"
#include "lua/Reference.h"
#include "lua/StandardFiles.h"

namespace gamehost::lua {
namespace {

char stateKey;
std::vector<State*> liveStates;

/// An error that has already crossed the host keeps its first, fuller traceback.
int AddTraceback(lua_State* L) {
    if (!lua_isstring(L, 1) && !(luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1)))
        lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    std::size_t size = 0;
    const char* message = lua_tolstring(L, -1, &size);
    if (std::string_view(message, size).find("\nstack traceback:") != std::string_view::npos) return 1;
    // The traceback takes its message as a C string, which would end at a NUL byte: it is joined on here.
    lua_pushliteral(L, "\n");
    luaL_traceback(L, L, nullptr, 1);
    lua_concat(L, 3);
    return 1;
}

int Print(lua_State* L) {
    std::string line;
    for (int index = 1, count = lua_gettop(L); index <= count; ++index) {
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
        std::size_t size = 0;
        const char* text = lua_tolstring(L, -1, &size);
        if (!text) return luaL_error(L, "'tostring' must return a string to 'print'");
        line.append(index > 1 ? "\t" : "").append(text, size);
        lua_pop(L, 1);
    }
    StandardStream::Out().Write(line + "\n");
    return 0;
}

std::string FileChunkName(const std::string& name) {
    return Format("@{0}{1}", name, name.ends_with(".lua") ? "" : ".lua");
}

}  // namespace

std::shared_ptr<State> State::Create(Reader reader) {
    const std::shared_ptr<State> state(new State);
    state->m_reader = std::move(reader);
    state->m_self = state;
    state->Open();
    return state;
}

State::~State() = default;

void State::Open() {
    lua_State* const L = m_main = m_running = luaL_newstate();
    if (!L) throw Error("out of memory for a script state");
    m_open = true;
    liveStates.push_back(this);

    lua_pushlightuserdata(L, &stateKey);
    lua_pushlightuserdata(L, this);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_pushcfunction(L, AddTraceback);
    m_errorHandler = luaL_ref(L, LUA_REGISTRYINDEX);

    luaL_openlibs(L);
    lua_register(L, "print", Print);
    RouteStandardFiles(L);
    OpenNativeModules(L);
    lua_settop(L, 0);
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_errorHandler);

    lua_pushcfunction(L, LoadModule);
    const auto loader = Read<Function>(L, -1);
    lua_pop(L, 1);
    const auto package = Globals().Get<Table>("package");
    FindFunction("table.insert").Call(package.Get<Table>("loaders"), 2, loader);
    // A phone has none of the desk's modules.
    package.Set("path", "");
    package.Set("cpath", "");
    LoadBuiltin("Runtime/Int64.lua").Call();
}

State& State::Of(lua_State* L) {
    lua_pushlightuserdata(L, &stateKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* state = static_cast<State*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return *state;
}

State& State::Current() {
    if (liveStates.empty()) throw Error("no script state is open");
    return *liveStates.back();
}

void State::Close() {
    if (m_open.exchange(false) && m_callDepth == 0) Free();
}

void State::Free() {
    const auto lastHold = std::move(m_self);
    std::erase(liveStates, this);
    lua_close(std::exchange(m_main, nullptr));
    m_running = nullptr;
    m_members.clear();
    m_reader = {};
}

int State::LoadModule(lua_State* L) {
    return Member::Guarded(L, Of(L), [&] {
        const Reader& reader = Of(L).m_reader;
        const std::string name = Replace(Read<std::string_view>(L, 1), ".", "/");
        const auto chunk = reader.read ? reader.read(name) : std::nullopt;
        if (!chunk) {
            Push(L, reader.describeSearch ? reader.describeSearch(name) : "");
        } else if (const std::string_view code = AsText(*chunk);
                   luaL_loadbuffer(L, code.data(), code.size(), FileChunkName(name).c_str()) != 0) {
            throw ScriptError(Read<std::string>(L, -1));
        }
        return 1;
    });
}

Function State::LoadFile(const std::string& name) {
    const auto chunk = m_reader.read ? m_reader.read(name) : std::nullopt;
    if (!chunk)
        throw ScriptError("cannot open {0}:{1}", name,
                          m_reader.describeSearch ? m_reader.describeSearch(name) : "");
    return LoadString(AsText(*chunk), FileChunkName(name));
}

Function State::LoadString(std::string_view chunk, std::string_view chunkName) {
    const Call call(*this);
    const std::string name = Format("{0}{1}", chunkName.starts_with('@') ? "" : "=", chunkName);
    if (luaL_loadbuffer(call.L, chunk.data(), chunk.size(), name.c_str()) != 0) call.ThrowTop();
    return Read<Function>(call.L, -1);
}

Function State::LoadBuiltin(std::string_view path) {
    return LoadString(*BuiltinContent::Find(path), FileChunkName(std::string(path)));
}

Table State::Globals() {
    const Call call(*this);
    return Read<Table>(call.L, LUA_GLOBALSINDEX);
}

Table State::NewTable() {
    const Call call(*this);
    lua_newtable(call.L);
    return Read<Table>(call.L, -1);
}

Function State::FindFunction(std::string_view dottedName) {
    Call call(*this);
    lua_pushvalue(call.L, LUA_GLOBALSINDEX);
    for (const std::string_view step : Split(dottedName, '.')) {
        if (!lua_istable(call.L, -1)) return {};
        Push(call.L, step);
        detail::Index(call);
    }
    return lua_isfunction(call.L, -1) ? Read<Function>(call.L, -1) : Function();
}

Table State::Require(std::string_view module) {
    return FindFunction("require").Call<Table>(module);
}

void State::CollectGarbage() {
    ReleaseDropped();
    // Under protection, since a finalizer may raise.
    Call call(*this);
    lua_pushcclosure(call.L, [](lua_State* L) { return lua_gc(L, LUA_GCCOLLECT, 0), 0; }, 0);
    call.Run(0, 0);
}

void State::ReleaseDropped() {
    if (!IsOpen()) return;
    for (const int reference : m_dropped.Take()) luaL_unref(m_running, LUA_REGISTRYINDEX, reference);
}

std::string State::Traceback(int level) {
    const Call call(*this);
    luaL_traceback(call.L, call.L, "", level);
    return Read<std::string>(call.L, -1);
}

std::string State::Where() {
    lua_Debug frame;
    for (const State* state : std::views::reverse(liveStates)) {
        lua_State* const L = state->m_running;
        for (int level = 0; L && lua_getstack(L, level, &frame) != 0; ++level) {
            lua_getinfo(L, "Sl", &frame);
            if (frame.currentline > 0) return Format("{0}:{1}", frame.short_src, frame.currentline);
        }
    }
    return {};
}

void Call::ThrowTop() const {
    throw ScriptError(detail::ErrorText(L));
}

void Call::Refuse() const {
    if (m_state.m_main) throw ScriptError("stack overflow: scripts and host call each other too deeply");
    throw Error("the script state is closed");
}

}  // namespace gamehost::lua
