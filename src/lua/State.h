#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

#include <lua.hpp>

#include "base/Bytes.h"
#include "base/Error.h"
#include "base/Mailbox.h"

namespace gamehost::lua {

class Function;
class Table;
struct Member;

/// One interpreter. The object outlives its `Close` for as long as references to it exist, which is how they
/// know that they are released. Main thread only, except where noted.
class State : public std::enable_shared_from_this<State> {
public:
    /// Where `require` and `LoadFile` get scripts from.
    struct Reader {
        /// Nothing when there is no such script.
        std::function<std::optional<Bytes>(const std::string& name)> read;
        /// The places tried, one a line, each line beginning with "\n\t".
        std::function<std::string(const std::string& name)> describeSearch;
    };

    /// With the standard libraries and the native modules. It lives until `Close`.
    static std::shared_ptr<State> Create(Reader reader = {});
    ~State();

    static State& Of(lua_State* L);
    /// The youngest state whose interpreter exists; throws when there is none.
    static State& Current();

    /// Any thread.
    bool IsOpen() const { return m_open.load(std::memory_order_relaxed); }
    /// Every reference reads as released from now on. The interpreter is freed once no call into it is under way.
    void Close();

    // Each throws `ScriptError` for a script that is missing or does not compile.
    Function LoadFile(const std::string& name);
    Function LoadString(std::string_view chunk, std::string_view chunkName);
    /// A script of the built-in content, by its path there.
    Function LoadBuiltin(std::string_view path);

    Table Globals();
    Table NewTable();
    /// The function at a dotted path from the globals; empty when there is none.
    Function FindFunction(std::string_view dottedName);
    Table Require(std::string_view module);

    void CollectGarbage();
    /// Gives back the references that were dropped since the last time.
    void ReleaseDropped();
    /// The running script's stack, from that level up.
    std::string Traceback(int level = 1);
    /// The file and line of the innermost script function that is running in any state, as "Boot.lua:4"; empty
    /// when the host is not inside a call of a script.
    static std::string Where();

    /// The thread that host code must use: the coroutine that called the host, or else the main one.
    lua_State* Running() const { return m_running; }

private:
    friend class Call;
    friend class Reference;
    friend struct Member;

    State() = default;
    void Open();
    void Free();
    static int LoadModule(lua_State* L);

    lua_State* m_main = nullptr;
    lua_State* m_running = nullptr;
    std::atomic<bool> m_open = false;
    int m_callDepth = 0;
    int m_errorHandler = LUA_NOREF;
    std::shared_ptr<State> m_self;
    Reader m_reader;
    Mailbox<int> m_dropped;
    /// What the declared functions and variables point at.
    std::deque<Member> m_members;
};

/// One entry of the host into a state. It keeps the interpreter alive and leaves the stack as it found it, and it
/// is the one place where script errors become exceptions.
class Call {
public:
    /// Throws once the interpreter has been freed.
    explicit Call(State& state) : L(state.m_running), m_state(state) {
        if (!state.m_main || state.m_callDepth == kMaxDepth) Refuse();
        // Between calls, the main thread's stack holds the error handler and nothing else.
        if (state.m_callDepth++ == 0 && L == state.m_main) return;
        lua_rawgeti(L, LUA_REGISTRYINDEX, state.m_errorHandler);
        m_handler = lua_gettop(L);
        m_restoreTo = m_handler - 1;
    }
    Call(const Call&) = delete;
    ~Call() {
        if (m_restoreTo >= 0) lua_settop(L, m_restoreTo);
        if (--m_state.m_callDepth == 0 && !m_state.IsOpen()) m_state.Free();
    }

    /// Calls the function beneath that many arguments. Throws `ScriptError` with the script's traceback.
    void Run(int argumentCount, int resultCount) {
        if (lua_pcall(L, argumentCount, resultCount, m_handler) != 0) ThrowTop();
    }
    /// As `Run` without results, when the function and its arguments are all that was pushed.
    void RunLast(int argumentCount) {
        Run(argumentCount, 0);
        if (m_restoreTo == m_handler) m_restoreTo = -1;
    }
    /// How many values lie on the stack since this call began.
    int Count() const { return lua_gettop(L) - m_handler; }
    /// Throws the message on top of the stack.
    [[noreturn]] void ThrowTop() const;

    lua_State* const L;

private:
    /// Scripts and host calling each other use the C stack, which the interpreter does not watch.
    static constexpr int kMaxDepth = 100;

    [[noreturn]] void Refuse() const;

    State& m_state;
    int m_handler = 1;
    /// The height of the stack when the call ends; -1 when it is there already.
    int m_restoreTo = 1;
};

}  // namespace gamehost::lua
