#pragma once

#include <memory>
#include <new>

#include <lua.hpp>

#include "base/Error.h"
#include "engine/scene/Object.h"
#include "lua/TypeInfo.h"

namespace gamehost::lua {

/// A value on the script stack is not what the host asked for.
class TypeError : public ScriptError {
public:
    TypeError(lua_State* L, int index, std::string_view expected);
    TypeError(int index, const std::string& complaint) : ScriptError(complaint), m_index(index) {}

    /// Positive for an argument of the running host function.
    int Index() const { return m_index; }

private:
    int m_index;
};

/// Nil where a member cannot work without an object: a script error of its own, since the type is not at fault.
class MissingObject : public ScriptError {
public:
    MissingObject(int index, std::string_view expected)
        : ScriptError(Format("{0} needed, got nil", expected)), m_index(index), m_expected(expected) {}

    int Index() const { return m_index; }
    const std::string& Expected() const { return m_expected; }

private:
    int m_index;
    std::string m_expected;
};

/// The head of every userdata that the host makes; its payload follows it.
struct Box {
    enum class Kind : std::uint32_t {
        Value,         ///< A copy of a C++ value.
        Shared,        ///< A `std::shared_ptr<void>`.
        EngineObject,  ///< A `Handle<Object>`.
    };
    static constexpr std::uint32_t kTag = 0x78B0C5E1;

    /// Tells a box from the userdata of other libraries. Cleared once the payload is destroyed.
    std::uint32_t tag;
    Kind kind;
    const TypeInfo* type;
    /// The object, as a pointer to `type`. Null for an engine object, which may be destroyed at any time.
    void* pointer;
    void (*destroy)(void* payload);

    /// Null when the value at that index is no box.
    static Box* At(lua_State* L, int index) {
        // A light userdata has length 0.
        auto* box = static_cast<Box*>(lua_touserdata(L, index));
        return box && lua_objlen(L, index) >= sizeof(Box) && box->tag == kTag ? box : nullptr;
    }
    /// The plain object at that index as a pointer to `type`, or null.
    static void* PointerAt(lua_State* L, int index, const TypeInfo& type) {
        const Box* box = At(L, index);
        return box ? box->PointerTo(type) : nullptr;
    }
    /// The plain object as a pointer to `type` or null, along the base classes.
    void* PointerTo(const TypeInfo& type) const;

    /// Pushes a box with `size` bytes of payload, which the caller fills before anything else happens.
    static Box& Push(lua_State* L, const TypeInfo& type, Kind kind, std::size_t size);

    template <class T>
    static void PushValue(lua_State* L, const TypeInfo& type, T value) {
        Box& box = Push(L, type, Kind::Value, sizeof(T));
        box.pointer = &box.Emplace(std::move(value));
    }
    // One object is one userdata, for as long as scripts hold it. Both push nil for none.
    static void PushObject(lua_State* L, Object* object);
    static void PushShared(lua_State* L, const TypeInfo& declared, std::shared_ptr<void> object);
    /// One userdata for each value, so that values compare and serve as keys.
    static void PushEnum(lua_State* L, const TypeInfo& type, int value);

    /// The finalizer of every class.
    static int Finalize(lua_State* L);

    template <class T>
    T& Payload() {
        return *std::launder(reinterpret_cast<T*>(this + 1));
    }
    /// Null for a destroyed object and for any other kind of box.
    Object* EngineObject() { return kind == Kind::EngineObject ? Payload<Handle<Object>>().Get() : nullptr; }

private:
    template <class T>
    T& Emplace(T value) {
        static_assert(alignof(T) <= 8, "userdata is aligned to 8 bytes only");
        if constexpr (!std::is_trivially_destructible_v<T>)
            destroy = [](void* payload) { static_cast<T*>(payload)->~T(); };
        return *new (this + 1) T(std::move(value));
    }
};

}  // namespace gamehost::lua
