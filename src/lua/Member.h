#pragma once

#include <vector>

#include "base/ScopeExit.h"
#include "lua/Reference.h"

namespace gamehost::lua {

/// One C++ function behind a script-visible name.
struct Form {
    struct Parameter {
        /// The order in which forms of the same length are tried.
        enum class Rank { NumberOrBoolean, Other, Anything };

        bool (*accepts)(lua_State*, int index);
        Rank rank;
    };

    /// Reads the arguments, calls, and pushes the results.
    lua_CFunction invoke;
    std::span<const Parameter> parameters;
    /// Whether the last parameter takes all remaining arguments.
    bool variadic = false;
    /// For the last parameters.
    std::vector<Value> defaults;
    /// Arguments after the last parameter, which only hold the places of further results.
    int placeholders = 0;

    int MinCount() const;
    bool Admits(int count) const;
    /// Past the end: the last parameter of a variadic form, otherwise null.
    const Parameter* At(int index) const;
};

/// A declared function or variable, and the one place where exceptions become script errors.
struct Member {
    /// Owned by the state.
    static Member& New(State& state, std::string_view owner, std::string_view name);

    State& state;
    /// The class's name in error texts. Lives as long as the process.
    std::string_view owner;
    std::string name;

    // Of a function.
    std::vector<Form> forms;
    /// The number of arguments when there is exactly one way to call it, otherwise -1, and the function then.
    int exactCount = -1;
    lua_CFunction exactInvoke = nullptr;
    /// The number of arguments that goes straight to the one way to call it, with no defaults to fill in: every
    /// parameter given. Otherwise -1, and the function then.
    int fullCount = -1;
    lua_CFunction fullInvoke = nullptr;

    // Of a variable. Both find the object at index 1, and the setter the new value at `kValueIndex`.
    static constexpr int kValueIndex = 3;
    lua_CFunction get = nullptr;
    lua_CFunction set = nullptr;
    bool isStatic = false;

    void AddForm(Form form);

    /// The script function of a declared function, with one upvalue of its own if `own` is not null.
    void PushFunction(lua_State* L, const void* own = nullptr);
    /// The member behind the value at that index, if it is a function that `PushFunction` made, or null.
    static Member* OfFunction(lua_State* L, int index);
    /// Both expect the stack of `__index` and `__newindex`.
    int Get(lua_State* L) const;
    int Set(lua_State* L) const;
    /// Pushes script functions that call `Get` and `Set`, in that order.
    void PushAccessors(lua_State* L) const;

    /// Runs the body of a C function, which returns its number of results. Not `catch (...)`: script errors that
    /// the interpreter raises meanwhile unwind through here.
    static int Guarded(lua_State* L, State& state, const auto& body, const Member* member = nullptr) {
        try {
            const ScopeExit restore(
                [&state, outer = std::exchange(state.m_running, L)] { state.m_running = outer; });
            return body();
        } catch (const std::exception& error) {
            PushMessage(L, error, member);
        }
        return lua_error(L);
    }

private:
    static int Dispatch(lua_State* L);
    int CallChosenForm(lua_State* L, int count) const;
    const Form* Choose(lua_State* L, int count) const;
    static void PushMessage(lua_State* L, const std::exception& error, const Member* member);
};

/// Thrown by the setter of an event that is given anything but `event + f` or `event - f`.
struct EventMisuse : std::exception {};

}  // namespace gamehost::lua
