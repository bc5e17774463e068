#pragma once

#include <limits>
#include <optional>

#include "base/Bytes.h"
#include "lua/Box.h"

namespace gamehost::lua {

namespace detail {

// Out of line, so that the code generated for each member holds only its quick path.
[[noreturn]] void ThrowMismatch(lua_State* L, int index, std::string_view expected);
/// For an object that a member needs: nil is `MissingObject`, anything else a mismatch.
[[noreturn]] void ThrowNoObject(lua_State* L, int index, std::string_view expected);
[[noreturn]] void ThrowOutOfRange(int index, double number);
/// The error that a failed call left on top, whole, NUL bytes and all; "error in error handling" for one that is
/// no text.
std::string ErrorText(lua_State* L);

}  // namespace detail

/// How a C++ type crosses the border:
///
///     static bool Is(lua_State*, int index);   whether a value has this type, for choosing among overloads
///     static T Read(lua_State*, int index);    throws `TypeError` when it has not
///     static void Push(lua_State*, T);
///
/// This general form serves plain classes: they are read by reference out of their userdata, and pushed as a
/// copy unless they know their own shared pointer.
template <class T>
struct Convert {
    static_assert(std::is_class_v<T>, "this type cannot cross into scripts");

    static bool Is(lua_State* L, int index) { return Box::PointerAt(L, index, typeInfo<T>) != nullptr; }
    static T& Read(lua_State* L, int index) {
        if (void* pointer = Box::PointerAt(L, index, typeInfo<T>)) return *static_cast<T*>(pointer);
        detail::ThrowNoObject(L, index, typeInfo<T>.DisplayName());
    }
    static void Push(lua_State* L, const T& value) {
        if constexpr (requires { value.shared_from_this(); }) {
            Box::PushShared(L, typeInfo<T>,
                            std::shared_ptr<void>(value.shared_from_this(), const_cast<T*>(&value)));
        } else {
            Box::PushValue(L, typeInfo<T>, value);
        }
    }
};

template <class T>
void Push(lua_State* L, T&& value) {
    Convert<std::decay_t<T>>::Push(L, std::forward<T>(value));
}

template <class T>
decltype(auto) Read(lua_State* L, int index) {
    return Convert<std::remove_cvref_t<T>>::Read(L, index);
}

/// The string or number at that index as text, whole, NUL bytes and all; `otherwise` for any other value. A
/// number is turned into text where it stands, so this is not for the keys of a table being walked.
inline std::string_view TextOr(lua_State* L, int index, std::string_view otherwise) {
    std::size_t size = 0;
    const char* text = lua_isstring(L, index) ? lua_tolstring(L, index, &size) : nullptr;
    return text ? std::string_view(text, size) : otherwise;
}

namespace detail {

inline double ReadNumber(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TNUMBER) detail::ThrowMismatch(L, index, "number");
    return lua_tonumber(L, index);
}

/// Truncates toward zero the number that was read at that index.
template <class Integer>
Integer ToInteger(double number, int index) {
    using Limits = std::numeric_limits<Integer>;
    const bool fits =
        (number > static_cast<double>(Limits::min()) - 1 || number == static_cast<double>(Limits::min())) &&
        number < static_cast<double>(Limits::max()) + 1;
    if (!fits) ThrowOutOfRange(index, number);
    return static_cast<Integer>(number);
}

/// The interpreter's type of 64-bit integers, which lua.h does not name.
constexpr int kCData = 10;

/// Bytes handed to scripts, as texts, byte arrays and what objects hold for them, since the collector last stepped
/// for them. The collector paces itself by the count of allocations, and a dead byte array is one large
/// allocation: without the steps taken here, a peer that sends large messages grows the heap far faster than it is
/// swept.
inline std::size_t handedOver = 0;
inline constexpr std::size_t kStepEvery = 256 << 10;

/// Steps the collector for all that was handed over, then pushes `value` with `push`, both under protection, so
/// that running out of memory is a `ScriptError` and never ends the process.
void PushPaced(lua_State* L, void (*push)(lua_State*, const void*), const void* value);

/// Counts what is pushed, and takes the paced way once enough has been.
template <class T>
void PushCounted(lua_State* L, std::size_t size, void (*push)(lua_State*, const void*), const T& value) {
    handedOver += size;
    if (handedOver < kStepEvery) [[likely]]
        return push(L, &value);
    PushPaced(L, push, &value);
}

/// The bits of the 64-bit integer value at that index, or null.
const std::uint64_t* Int64At(lua_State* L, int index, bool* isSigned = nullptr);
void PushInt64(lua_State* L, std::uint64_t bits, bool isSigned);

/// Whether the value is nil or an engine object of the class, destroyed or not.
bool IsObjectOrNil(lua_State* L, int index, const TypeInfo& type);
/// `ReadObject` for all but an object of the very class.
Object* ReadOtherObject(lua_State* L, int index, const TypeInfo& type, Box* box);

/// Null for nil and for a destroyed object.
inline Object* ReadObject(lua_State* L, int index, const TypeInfo& type) {
    Box* box = Box::At(L, index);
    if (box && box->kind == Box::Kind::EngineObject && box->type == &type) return box->EngineObject();
    return ReadOtherObject(L, index, type, box);
}

}  // namespace detail

/// For decoders: a plain number where that is exact, otherwise a 64-bit integer value.
template <std::integral T>
void PushExactly(lua_State* L, T value) {
    constexpr std::int64_t kLargestExact = std::int64_t{1} << 53;
    if (std::cmp_less(value, -kLargestExact) || std::cmp_greater(value, kLargestExact))
        return detail::PushInt64(L, static_cast<std::uint64_t>(value), std::is_signed_v<T>);
    lua_pushnumber(L, static_cast<lua_Number>(value));
}

template <>
struct Convert<std::nullptr_t> {
    static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

template <>
struct Convert<bool> {
    static bool Is(lua_State* L, int index) { return lua_isboolean(L, index); }
    static bool Read(lua_State* L, int index) {
        if (!Is(L, index)) detail::ThrowMismatch(L, index, "boolean");
        return lua_toboolean(L, index) != 0;
    }
    static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
};

/// A number that is NaN or out of range is no whole number. A 16-bit character keeps the low bits.
template <class T>
    requires(std::floating_point<T> || (std::integral<T> && sizeof(T) <= 4))
struct Convert<T> {
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
    static T Read(lua_State* L, int index) {
        if constexpr (std::floating_point<T>) {
            return static_cast<T>(detail::ReadNumber(L, index));
        } else {
            using Integer = std::conditional_t<std::same_as<T, char16_t>, long, T>;
            return static_cast<T>(detail::ToInteger<Integer>(detail::ReadNumber(L, index), index));
        }
    }
    static void Push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
};

/// Reaches scripts as a 64-bit integer value, so hand sizes and counts over as `int`.
template <class T>
    requires(std::integral<T> && sizeof(T) == 8)
struct Convert<T> {
    static bool Is(lua_State* L, int index) {
        const int type = lua_type(L, index);
        return type == LUA_TNUMBER || (type == detail::kCData && detail::Int64At(L, index));
    }
    static T Read(lua_State* L, int index) {
        if (lua_type(L, index) == LUA_TNUMBER) return detail::ToInteger<T>(lua_tonumber(L, index), index);
        if (const std::uint64_t* bits = detail::Int64At(L, index)) return static_cast<T>(*bits);
        detail::ThrowMismatch(L, index, "number");
    }
    static void Push(lua_State* L, T value) {
        detail::PushInt64(L, static_cast<std::uint64_t>(value), std::is_signed_v<T>);
    }
};

/// Nil is not a text: use `OptionalText` where it may be absent. A view lasts as long as the host function runs.
template <class T>
    requires(std::same_as<T, std::string> || std::same_as<T, std::string_view>)
struct Convert<T> {
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TSTRING; }
    static T Read(lua_State* L, int index) {
        if (!Is(L, index)) detail::ThrowMismatch(L, index, "string");
        std::size_t size = 0;
        const char* text = lua_tolstring(L, index, &size);
        return T(text, size);
    }
    static void Push(lua_State* L, std::string_view text) { detail::PushCounted(L, text.size(), &PushText, text); }

private:
    static void PushText(lua_State* L, const void* value) {
        const auto& text = *static_cast<const std::string_view*>(value);
        lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
    }
};

template <>
struct Convert<const char*> : Convert<std::string_view> {};

/// Read from a byte array or a script text, byte for byte; pushed as a byte array, which is a copy.
template <>
struct Convert<ByteView> {
    /// What the userdata of a byte array holds; the bytes follow it.
    using Array = std::span<std::uint8_t>;

    static bool Is(lua_State* L, int index);
    static ByteView Read(lua_State* L, int index);
    static void Push(lua_State* L, ByteView bytes) { detail::PushCounted(L, bytes.size(), &PushArray, bytes); }

private:
    static void PushArray(lua_State* L, const void* value);
};

template <>
struct Convert<Bytes> : Convert<ByteView> {
    static Bytes Read(lua_State* L, int index) {
        const ByteView bytes = Convert<ByteView>::Read(L, index);
        return {bytes.begin(), bytes.end()};
    }
};

template <class E>
    requires std::is_enum_v<E>
struct Convert<E> {
    static bool Is(lua_State* L, int index) { return Box::PointerAt(L, index, typeInfo<E>) != nullptr; }
    static E Read(lua_State* L, int index) {
        if (void* value = Box::PointerAt(L, index, typeInfo<E>)) return static_cast<E>(*static_cast<int*>(value));
        detail::ThrowMismatch(L, index, typeInfo<E>.DisplayName());
    }
    static void Push(lua_State* L, E value) { Box::PushEnum(L, typeInfo<E>, static_cast<int>(value)); }
};

template <class T>
struct Convert<std::optional<T>> {
    static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || Convert<T>::Is(L, index); }
    static std::optional<T> Read(lua_State* L, int index) {
        if (lua_isnoneornil(L, index)) return std::nullopt;
        return Convert<T>::Read(L, index);
    }
    static void Push(lua_State* L, const std::optional<T>& value) {
        value ? Convert<T>::Push(L, *value) : lua_pushnil(L);
    }
};

/// Nil and a destroyed object are both the empty handle, in either direction.
template <class T>
struct Convert<Handle<T>> {
    static bool Is(lua_State* L, int index) { return detail::IsObjectOrNil(L, index, typeInfo<T>); }
    static Handle<T> Read(lua_State* L, int index) {
        return Handle<T>::Unchecked(Handle<Object>(detail::ReadObject(L, index, typeInfo<T>)));
    }
    static void Push(lua_State* L, const Handle<T>& handle) { Box::PushObject(L, handle.GetObject()); }
};

/// An engine object by reference must be alive.
template <std::derived_from<Object> T>
struct Convert<T> : Convert<Handle<T>> {
    static T& Read(lua_State* L, int index) {
        if (Object* object = detail::ReadObject(L, index, typeInfo<T>)) return static_cast<T&>(*object);
        detail::ThrowNoObject(L, index, typeInfo<T>.DisplayName());
    }
    static void Push(lua_State* L, const T& object) { Box::PushObject(L, const_cast<T*>(&object)); }
};

/// A pointer to a class is that class, or nil.
template <class T>
struct Convert<T*> {
    using Plain = std::remove_const_t<T>;

    static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || Convert<Plain>::Is(L, index); }
    static T* Read(lua_State* L, int index) {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T*>(detail::ReadObject(L, index, typeInfo<Plain>));
        } else {
            return lua_isnoneornil(L, index) ? nullptr : &Convert<Plain>::Read(L, index);
        }
    }
    static void Push(lua_State* L, T* pointer) { pointer ? Convert<Plain>::Push(L, *pointer) : lua_pushnil(L); }
};

template <>
struct Convert<void*> {
    static bool Is(lua_State* L, int index) { return lua_islightuserdata(L, index); }
    static void* Read(lua_State* L, int index) {
        if (!Is(L, index)) detail::ThrowMismatch(L, index, "pointer");
        return lua_touserdata(L, index);
    }
    static void Push(lua_State* L, void* pointer) { lua_pushlightuserdata(L, pointer); }
};

/// Nil is the null pointer, so take the class by reference where it must be there.
template <class T>
struct Convert<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static bool Is(lua_State* L, int index) { return SharedAt(L, index) || lua_isnoneornil(L, index); }
    static std::shared_ptr<T> Read(lua_State* L, int index) {
        if (Box* box = SharedAt(L, index))
            return {box->Payload<std::shared_ptr<void>>(), static_cast<T*>(box->PointerTo(typeInfo<Plain>))};
        if (!lua_isnoneornil(L, index)) detail::ThrowMismatch(L, index, typeInfo<Plain>.DisplayName());
        return nullptr;
    }
    /// What an object holds for scripts, such as a response body, counts as handed over with it.
    static void Push(lua_State* L, const std::shared_ptr<T>& object) {
        if constexpr (requires { object->HeldBytes(); }) {
            if (object) return detail::PushCounted(L, object->HeldBytes(), &PushBox, object);
        }
        PushBox(L, &object);
    }

private:
    static void PushBox(lua_State* L, const void* object) {
        const auto& shared = *static_cast<const std::shared_ptr<T>*>(object);
        Box::PushShared(L, typeInfo<Plain>, std::const_pointer_cast<Plain>(shared));
    }
    static Box* SharedAt(lua_State* L, int index) {
        Box* box = Box::At(L, index);
        return box && box->kind == Box::Kind::Shared && box->PointerTo(typeInfo<Plain>) ? box : nullptr;
    }
};

/// A class table serves as its type object.
template <>
struct Convert<ObjectClass> {
    static bool Is(lua_State* L, int index);
    static const ObjectClass& Read(lua_State* L, int index);
    static void Push(lua_State* L, const ObjectClass& type);
};

}  // namespace gamehost::lua
