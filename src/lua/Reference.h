#pragma once

#include <vector>

#include "lua/Convert.h"
#include "lua/State.h"

namespace gamehost::lua {

/// Keeps a script value alive for the host. It may outlive its state, and then reads as released; it may be
/// copied, tested and dropped on any thread. Using an empty or released one throws.
class Reference {
public:
    Reference() = default;
    /// Empty for nil.
    Reference(lua_State* L, int index);

    explicit operator bool() const { return m_slot && m_slot->state->IsOpen(); }
    /// Empties this copy only.
    void Release() { m_slot.reset(); }

    State& GetState() const {
        if (!*this) ThrowReleased();
        return *m_slot->state;
    }
    /// Nil when empty, released or of another state.
    void Push(lua_State* L) const {
        if (*this && m_slot->state->Running() == L) return PushOwn(L);
        lua_pushnil(L);
    }

    /// The address of the script value, or null.
    const void* Identity() const { return *this ? m_slot->identity : nullptr; }
    friend bool operator==(const Reference& a, const Reference& b) { return a.Identity() == b.Identity(); }

protected:
    /// Inside a call into the reference's own state.
    void PushOwn(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, m_slot->reference); }

private:
    struct Slot {
        Slot(lua_State* L, int index);
        ~Slot();

        std::shared_ptr<State> state;
        const void* identity;
        int reference;
    };

    [[noreturn]] static void ThrowReleased();

    std::shared_ptr<const Slot> m_slot;
};

/// Any value that can cross the border, from either side. A script's tables, functions and userdata are held by
/// reference; everything else, engine objects included, outlives the state it came from.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    template <class T>
    Value(T value) : m_push([value = std::move(value)](lua_State* L) { lua::Push(L, value); }) {}

    void Push(lua_State* L) const { m_push ? m_push(L) : lua_pushnil(L); }

    // These look at the value as the current state sees it.
    bool IsNil() const;
    /// False for nil.
    template <class T>
    bool Is() const {
        const Call call(State::Current());
        Push(call.L);
        return !lua_isnil(call.L, -1) && Convert<T>::Is(call.L, -1);
    }
    /// Throws when it is no `T`.
    template <class T>
    T As() const {
        const Call call(State::Current());
        Push(call.L);
        return Read<T>(call.L, -1);
    }
    /// As the script function `tostring` gives it, except that nil is empty and booleans are "True" and "False".
    std::string ToString() const;

private:
    std::function<void(lua_State*)> m_push;
};

namespace detail {

[[noreturn]] void ThrowBadResult(std::string_view callee, const TypeError& error);

}  // namespace detail

class Function : public Reference {
public:
    using Reference::Reference;

    /// A protected call that gives the first result. The function may release this very reference. A result
    /// that is no `R` is an error that says a script function gave it.
    template <class R = void, class... Args>
    R Call(const Args&... arguments) const {
        return CallNamed<R>([] { return std::string("a script function"); }, arguments...);
    }
    /// As `Call`, where a result that is no `R` is an error that names the function by what `callee()` gives,
    /// which runs only then: "the height function of Feed".
    template <class R, class Callee, class... Args>
    R CallNamed(const Callee& callee, const Args&... arguments) const {
        lua::Call call(GetState());
        PushOwn(call.L);
        (lua::Push(call.L, arguments), ...);
        if constexpr (std::is_void_v<R>) {
            call.RunLast(sizeof...(Args));
        } else {
            call.Run(sizeof...(Args), 1);
            try {
                return Read<R>(call.L, -1);
            } catch (const TypeError& error) {
                detail::ThrowBadResult(callee(), error);
            }
        }
    }

    /// Gives all results.
    std::vector<Value> Apply(std::span<const Value> arguments = {}) const;

    /// The table in which the function finds its globals.
    void SetEnvironment(const Table& environment) const;
};

namespace detail {

// Ordinary indexing may run a metamethod, so it is protected.
/// Replaces a table and a key by the value.
void Index(Call& call);
/// Pops a table, a key and a value.
void Assign(Call& call, bool raw);

}  // namespace detail

class Table : public Reference {
public:
    using Reference::Reference;

    template <class T = Value>
    T Get(const auto& key) const {
        Call call(GetState());
        PushAll(call.L, key);
        detail::Index(call);
        return Read<T>(call.L, -1);
    }
    void Set(const auto& key, const auto& value) const { Assign(key, value, false); }
    void RawSet(const auto& key, const auto& value) const { Assign(key, value, true); }

    int Length() const;
    /// A snapshot of the keys and values.
    std::vector<std::pair<Value, Value>> Entries() const;
    Table Metatable() const;
    void SetMetatable(const Table& metatable) const;

private:
    void PushAll(lua_State* L, const auto&... values) const {
        Push(L);
        (lua::Push(L, values), ...);
    }
    void Assign(const auto& key, const auto& value, bool raw) const {
        Call call(GetState());
        PushAll(call.L, key, value);
        detail::Assign(call, raw);
    }
};

/// Nil is the empty reference.
template <class T, int LuaType>
struct ConvertReference {
    static bool Is(lua_State* L, int index) {
        const int type = lua_type(L, index);
        return type == LuaType || type == LUA_TNIL || type == LUA_TNONE;
    }
    static T Read(lua_State* L, int index) {
        if (!Is(L, index)) throw TypeError(L, index, lua_typename(L, LuaType));
        return T(L, index);
    }
    static void Push(lua_State* L, const Reference& reference) { reference.Push(L); }
};

template <>
struct Convert<Function> : ConvertReference<Function, LUA_TFUNCTION> {};
template <>
struct Convert<Table> : ConvertReference<Table, LUA_TTABLE> {};

template <>
struct Convert<Reference> {
    static void Push(lua_State* L, const Reference& reference) { reference.Push(L); }
};

template <>
struct Convert<Value> {
    static bool Is(lua_State*, int) { return true; }
    static Value Read(lua_State* L, int index);
    static void Push(lua_State* L, const Value& value) { value.Push(L); }
};

/// As the last parameter of a bound function: all remaining arguments.
template <class T = Value>
struct Rest : std::vector<T> {};

}  // namespace gamehost::lua
