#pragma once

#include <map>
#include <tuple>

#include "base/Callback.h"
#include "base/InsertionMap.h"
#include "base/Result.h"
#include "lua/Reference.h"

// The names of C++ types as scripts see them, for the reference of what is declared: "integer", "string?",
// "Engine.Vector3", "Engine.Sprite[]", "fun(boolean, string?)". A declared class has its name only once it is
// declared, so each name is a function, called when every type is known.

namespace gamehost::lua {

using TypeName = std::string (*)();

namespace detail {

template <class T, class... Types>
inline constexpr bool kOneOf = (std::same_as<T, Types> || ...);

/// For the types that scripts see as values of their own; a function and a table may be nil, the empty reference.
template <class T>
constexpr std::string_view PlainName() {
    if constexpr (kOneOf<T, std::string, std::string_view, const char*>) return "string";
    if constexpr (kOneOf<T, ByteView, Bytes>) return "bytes";
    if constexpr (kOneOf<T, Value, Reference>) return "any";
    if constexpr (std::same_as<T, std::nullptr_t>) return "nil";
    if constexpr (std::same_as<T, void*>) return "lightuserdata";
    if constexpr (std::same_as<T, ObjectClass>) return "class";
    if constexpr (std::same_as<T, Function>) return "function?";
    if constexpr (std::same_as<T, Table>) return "table?";
    return {};
}

template <class T>
struct TypeNameOf {
    static std::string Get() { return std::string(typeInfo<T>.DisplayName()); }
};

/// A converter of its own may give its name as `kScriptName`.
template <class T>
std::string NameOf() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (requires { Convert<Plain>::kScriptName; }) {
        return std::string(Convert<Plain>::kScriptName);
    } else if constexpr (!PlainName<Plain>().empty()) {
        return std::string(PlainName<Plain>());
    } else {
        return TypeNameOf<Plain>::Get();
    }
}

template <class T>
std::string Nilable() {
    std::string name = NameOf<T>();
    return name.ends_with('?') || name == "any" ? name : name + "?";
}

/// Joins the names of the types with ", ".
template <class... Types>
std::string NameList() {
    std::string names;
    ((names += (names.empty() ? "" : ", ") + NameOf<Types>()), ...);
    return names;
}

template <class T>
    requires std::is_arithmetic_v<T>
struct TypeNameOf<T> {
    static std::string Get() {
        if constexpr (std::same_as<T, bool>) return "boolean";
        if constexpr (std::floating_point<T>) return "number";
        if constexpr (std::integral<T> && sizeof(T) == 8) return std::is_signed_v<T> ? "int64" : "uint64";
        return "integer";
    }
};

template <class T>
struct TypeNameOf<std::optional<T>> {
    static std::string Get() { return Nilable<T>(); }
};
template <class T>
struct TypeNameOf<T*> {
    static std::string Get() { return Nilable<T>(); }
};
template <class T>
struct TypeNameOf<Handle<T>> {
    static std::string Get() { return Nilable<T>(); }
};
template <class T>
struct TypeNameOf<std::shared_ptr<T>> {
    static std::string Get() { return Nilable<T>(); }
};

template <class T>
struct TypeNameOf<std::vector<T>> {
    static std::string Get() { return NameOf<T>() + "[]"; }
};
template <class K, class V>
struct TypeNameOf<std::map<K, V>> {
    static std::string Get() { return "table<" + NameList<K, V>() + ">"; }
};
template <class K, class V>
struct TypeNameOf<std::unordered_map<K, V>> : TypeNameOf<std::map<K, V>> {};
template <class K, class V>
struct TypeNameOf<InsertionMap<K, V>> : TypeNameOf<std::map<K, V>> {};

template <class T>
struct TypeNameOf<Rest<T>> {
    static std::string Get() { return "..." + NameOf<T>(); }
};

/// A script passes a bare function, or a callback made by the type's constructor.
template <class Kind, class R, class... Args>
struct TypeNameOf<Callback<Kind, R(Args...)>> {
    static std::string Get() {
        std::string name = "fun(" + NameList<Args...>() + ")";
        if constexpr (!std::is_void_v<R>) name += ": " + NameOf<R>();
        return name;
    }
};

/// What a function gives scripts: several results for a tuple or a pair, none for a `Status`, and the value of a
/// `Result`. A shared object that the host hands out is there.
template <class R>
struct ResultNames {
    static constexpr std::array<TypeName, 1> kNames = {&NameOf<R>};
};
template <>
struct ResultNames<void> {
    static constexpr std::array<TypeName, 0> kNames = {};
};
template <>
struct ResultNames<Status> : ResultNames<void> {};
template <class T>
struct ResultNames<Result<T>> : ResultNames<T> {};
template <class T>
struct ResultNames<std::shared_ptr<T>> {
    static constexpr std::array<TypeName, 1> kNames = {&NameOf<T>};
};
template <class... T>
struct ResultNames<std::tuple<T...>> {
    static constexpr std::array<TypeName, sizeof...(T)> kNames = {&NameOf<T>...};
};
template <class A, class B>
struct ResultNames<std::pair<A, B>> : ResultNames<std::tuple<A, B>> {};

}  // namespace detail

/// The script-side name of `T`.
template <class T>
std::string ScriptTypeName() {
    return detail::NameOf<T>();
}

/// The results of a function that returns `R`, as scripts get them.
template <class R>
constexpr std::span<const TypeName> ResultTypeNames() {
    return detail::ResultNames<std::remove_cvref_t<R>>::kNames;
}

}  // namespace gamehost::lua
