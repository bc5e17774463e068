#pragma once

#include <bit>

#include "base/Callback.h"
#include "lua/Reference.h"
#include "lua/TypeNames.h"

namespace gamehost::lua {

/// The script side of a callback entry: a function, and in self mode the table that it gets first.
struct ScriptTarget {
    Function function;
    Table self;
    bool withSelf = false;
};

/// What the process knows of one callback type. Empty until the type is registered, which is the only place where
/// the code for its adapters is generated.
struct CallbackType {
    std::string_view name;
    CallbackChain::Entry (*adapt)(ScriptTarget) = nullptr;
    /// Shared by every request with an empty function.
    CallbackChain::Entry (*doNothing)() = nullptr;
    /// Calls the chain with the arguments from index 2 on, and pushes its result.
    int (*invoke)(lua_State*, const CallbackChain&) = nullptr;
    /// As the reference writes it: "fun(boolean, string?)".
    TypeName signature = nullptr;
    const std::type_info& identity;

    /// A callback that calls the script. A function that is handed over again reuses its live adapter, so the two
    /// callbacks are equal. Throws for a type that is not registered.
    CallbackChain Create(ScriptTarget target) const;
    /// A callback of this type, a bare function or nil.
    CallbackChain Read(lua_State* L, int index) const;
    /// Only nil and a callback of exactly this type.
    bool Is(lua_State* L, int index) const;
    void Push(lua_State* L, const CallbackChain& chain) const;
};

template <class C>
inline constinit CallbackType callbackType{.identity = typeid(C)};

/// The entry that calls a script function; see `Adapter`.
class ScriptAdapter {
public:
    explicit ScriptAdapter(ScriptTarget target) : target(std::move(target)) {}

    const ScriptTarget target;

protected:
    ~ScriptAdapter() = default;
};

/// A callback of any type, as scripts hold it.
struct CallbackValue {
    const CallbackType* type;
    CallbackChain chain;
};

/// What reading an event gives a script; `+` and `-` turn it into the change that assigning it makes.
struct EventChange {
    enum class Operation { None, Add, Remove };

    const CallbackType* type;
    Operation operation = Operation::None;
    CallbackChain chain;

    /// Makes the change at that index to the event.
    static void Apply(lua_State* L, int index, const CallbackType& type, CallbackChain& event);
};

template <class Kind, class F>
struct Convert<Callback<Kind, F>> {
    using C = Callback<Kind, F>;

    static bool Is(lua_State* L, int index) { return callbackType<C>.Is(L, index); }
    static C Read(lua_State* L, int index) { return C::FromChain(callbackType<C>.Read(L, index)); }
    static void Push(lua_State* L, const C& callback) { callbackType<C>.Push(L, callback); }
};

/// A host callback made from a script function.
template <class C>
C MakeCallback(Function function) {
    return C::FromChain(callbackType<C>.Create({std::move(function)}));
}

template <class C>
class Adapter;

template <class Kind, class R, class... Args>
class Adapter<Callback<Kind, R(Args...)>> final : public Callback<Kind, R(Args...)>::Target, public ScriptAdapter {
public:
    using C = Callback<Kind, R(Args...)>;
    using ScriptAdapter::ScriptAdapter;

    /// Fills the type's `CallbackType`.
    static void Register(std::string_view name) {
        CallbackType& type = callbackType<C>;
        type.name = name;
        type.signature = &ScriptTypeName<C>;
        type.adapt = [](ScriptTarget target) { return CallbackChain::Entry(new Adapter(std::move(target))); };
        type.doNothing = [] {
            static const C nothing = [](const Args&...) { return Zero(); };
            return nothing.List().front();
        };
        type.invoke = [](lua_State* L, const CallbackChain& chain) {
            return Invoke(L, C::FromChain(chain), std::index_sequence_for<Args...>());
        };
    }

    bool IsLive() const override { return static_cast<bool>(target.function); }

    /// A result that does not convert is an error that names the callback type.
    R Call(const Args&... arguments) const override {
        const auto callee = [] { return std::string(callbackType<C>.name); };
        if (target.withSelf) return target.function.template CallNamed<R>(callee, target.self, arguments...);
        return target.function.template CallNamed<R>(callee, arguments...);
    }

private:
    /// All components 0, even where the type's own default is white or no rotation.
    static R Zero() {
        if constexpr (!std::is_void_v<R> && std::is_trivially_copyable_v<R>) {
            return std::bit_cast<R>(std::array<std::byte, sizeof(R)>());
        } else {
            return R();
        }
    }

    template <std::size_t... I>
    static int Invoke([[maybe_unused]] lua_State* L, const C& callback, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            return callback(Read<Args>(L, I + 2)...), 0;
        } else {
            return Push(L, callback(Read<Args>(L, I + 2)...)), 1;
        }
    }
};

}  // namespace gamehost::lua
