#pragma once

#include <tuple>

#include "base/Result.h"
#include "base/Signature.h"
#include "engine/scene/Routine.h"
#include "lua/Callbacks.h"
#include "lua/Collections.h"
#include "lua/Member.h"

// What the compiler generates for each declared member: the code between the script stack and a C++ function.

namespace gamehost::lua {

template <class T>
struct Convert<Rest<T>> {
    static bool Is(lua_State* L, int index) { return Convert<T>::Is(L, index); }
    static Rest<T> Read(lua_State* L, int index) {
        Rest<T> values;
        for (const int top = lua_gettop(L); index <= top; ++index) values.push_back(Convert<T>::Read(L, index));
        return values;
    }
};

/// An unstarted routine changes hands: the script's value is empty once it has been passed back.
template <>
struct Convert<Routine> {
    static bool Is(lua_State* L, int index) { return Box::PointerAt(L, index, typeInfo<Routine>) != nullptr; }
    static Routine Read(lua_State* L, int index) {
        auto* routine = static_cast<Routine*>(Box::PointerAt(L, index, typeInfo<Routine>));
        if (!routine || !*routine) throw TypeError(L, index, "unstarted routine");
        return std::move(*routine);
    }
    static void Push(lua_State* L, Routine routine) { Box::PushValue(L, typeInfo<Routine>, std::move(routine)); }
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

/// A tuple or a pair is several results; a failed `Result` is a script error.
template <class R>
int PushResults(lua_State* L, R&& result) {
    using T = std::remove_cvref_t<R>;
    if constexpr (kIsA<T, std::tuple> || kIsA<T, std::pair>) {
        std::apply([L](const auto&... values) { (Push(L, values), ...); }, result);
        return std::tuple_size_v<T>;
    } else if constexpr (std::same_as<T, Status>) {
        return result.OrThrow(), 0;
    } else if constexpr (kIsA<T, Result>) {
        return PushResults(L, *std::forward<R>(result));
    } else {
        return Push(L, std::forward<R>(result)), 1;
    }
}

template <class P>
constexpr Form::Parameter DescribeParameter() {
    using T = std::remove_cvref_t<P>;
    using enum Form::Parameter::Rank;
    return {&Convert<T>::Is, std::is_arithmetic_v<T>  ? NumberOrBoolean
                             : std::same_as<T, Value> ? Anything
                                                      : Other};
}

template <auto F, class Parameters, class Indices = std::make_index_sequence<Parameters::size>>
struct Thunk;

template <auto F, class... P, std::size_t... I>
struct Thunk<F, TypeList<P...>, std::index_sequence<I...>> {
    static constexpr std::array<Form::Parameter, sizeof...(P)> kParameters = {DescribeParameter<P>()...};
    static constexpr bool kVariadic = (kIsA<std::remove_cvref_t<P>, Rest> || ...);

    /// As the setter of a variable: the last parameter is the new value.
    static int Assign(lua_State* L) {
        return std::invoke(F, Read<P>(L, I + 1 == sizeof...(P) ? Member::kValueIndex : 1)...), 0;
    }

    static int Invoke([[maybe_unused]] lua_State* L) {
        if constexpr (std::is_void_v<typename Signature<decltype(F)>::Result>) {
            return std::invoke(F, Read<P>(L, I + 1)...), 0;
        } else {
            return PushResults(L, std::invoke(F, Read<P>(L, I + 1)...));
        }
    }
};

/// The object of a member function is read as the class being declared, since the base class that the function
/// comes from need not be declared at all.
template <class Self, class F, class Parameters = typename Signature<F>::Parameters>
struct ParametersFor {
    using List = Parameters;
};

template <class Self, class F, class First, class... Others>
    requires(std::is_member_function_pointer_v<F> && !std::is_void_v<Self>)
struct ParametersFor<Self, F, TypeList<First, Others...>> {
    using List = TypeList<Self&, Others...>;
};

template <class Self, auto F>
using ThunkFor = Thunk<F, typename ParametersFor<Self, decltype(F)>::List>;

/// A variable given by its address: a data member of `Self`, or a static.
template <class Self, auto Address>
struct Place {
    static constexpr bool kStatic = !std::is_member_pointer_v<decltype(Address)>;
    static constexpr int kValueIndex = Member::kValueIndex;

    static auto& At([[maybe_unused]] lua_State* L) {
        if constexpr (kStatic) {
            return *Address;
        } else {
            return Read<Self>(L, 1).*Address;
        }
    }
    using Type = std::remove_cvref_t<decltype(At(nullptr))>;

    static int Get(lua_State* L) {
        if constexpr (Collection<Type> && !std::is_const_v<std::remove_reference_t<decltype(At(L))>>) {
            Convert<Type>::PushByReference(L, Reach(L));
        } else {
            Push(L, At(L));
        }
        return 1;
    }
    static int Set(lua_State* L) {
        auto& variable = At(L);
        return variable = Read<Type>(L, kValueIndex), 0;
    }
    static int GetEvent(lua_State* L) { return At(L), Push(L, EventChange{&callbackType<Type>}), 1; }
    static int SetEvent(lua_State* L) { return EventChange::Apply(L, kValueIndex, callbackType<Type>, At(L)), 0; }

private:
    static Access<Type> Reach([[maybe_unused]] lua_State* L) {
        if constexpr (kStatic) {
            return []() -> Type& { return *Address; };
        } else if constexpr (std::derived_from<Self, Object>) {
            return [owner = Handle<Self>(Read<Self>(L, 1))]() -> Type& { return *owner.*Address; };
        } else {
            return [owner = Reference(L, 1), &variable = At(L)]() -> Type& { return owner.GetState(), variable; };
        }
    }
};

}  // namespace detail
}  // namespace gamehost::lua
