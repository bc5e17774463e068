#pragma once

#include <map>
#include <unordered_map>

#include "lua/Reference.h"

// Host collections as scripts see them:
//
//     std::vector<T>                   an array: a copy, of fixed length
//     std::shared_ptr<std::vector<T>>  a list, by reference; so is a vector that is declared as a `Field`
//     std::shared_ptr<std::map<K, V>>  a map, by reference; so is a map that is declared as a `Field`
//
// In the other direction each is also read from a script table.

namespace gamehost::lua {

/// A sequence of any element type. Positions start at 0 and are checked by the caller.
class HostArray {
public:
    virtual ~HostArray() = default;

    virtual int Count() const = 0;
    virtual Value Get(int position) const = 0;
    virtual void Set(int position, const Value& value) = 0;
};

/// A sequence that grows and shrinks.
class HostList : public HostArray {
public:
    virtual void Insert(int position, const Value& value) = 0;
    virtual void Erase(int position, int count) = 0;
};

/// A map of any key and value types.
class HostMap {
public:
    virtual ~HostMap() = default;

    virtual int Count() const = 0;
    /// Nothing when the key is absent.
    virtual std::optional<Value> Find(const Value& key) const = 0;
    virtual void Set(const Value& key, const Value& value) = 0;
    virtual bool Remove(const Value& key) = 0;
    virtual void Clear() = 0;
    virtual std::vector<Value> Keys() const = 0;
};

/// Finds a collection anew for each use, and throws once its owner is gone.
template <class Collection>
using Access = std::function<Collection&()>;

template <class T>
class HostListOf final : public HostList {
public:
    explicit HostListOf(Access<std::vector<T>> access) : items(std::move(access)) {}

    int Count() const override { return static_cast<int>(items().size()); }
    Value Get(int position) const override { return T(items()[position]); }
    void Set(int position, const Value& value) override { items()[position] = value.As<T>(); }
    void Insert(int position, const Value& value) override { items().insert(At(position), value.As<T>()); }
    void Erase(int position, int count) override { items().erase(At(position), At(position + count)); }

    const Access<std::vector<T>> items;

private:
    auto At(int position) const { return items().begin() + position; }
};

template <class Map>
class HostMapOf final : public HostMap {
public:
    using Key = Map::key_type;

    explicit HostMapOf(Access<Map> access) : entries(std::move(access)) {}

    int Count() const override { return static_cast<int>(entries().size()); }
    std::optional<Value> Find(const Value& key) const override {
        const auto entry = entries().find(key.As<Key>());
        if (entry == entries().end()) return std::nullopt;
        return Value(entry->second);
    }
    void Set(const Value& key, const Value& value) override {
        entries().insert_or_assign(key.As<Key>(), value.As<typename Map::mapped_type>());
    }
    bool Remove(const Value& key) override { return entries().erase(key.As<Key>()) > 0; }
    void Clear() override { entries().clear(); }
    std::vector<Value> Keys() const override {
        std::vector<Value> keys;
        for (const auto& entry : entries()) keys.emplace_back(entry.first);
        return keys;
    }

    const Access<Map> entries;
};

namespace detail {

template <class T>
Access<T> Owning(std::shared_ptr<T> collection) {
    return [collection = std::move(collection)]() -> T& { return *collection; };
}

/// An index that stays valid while more is pushed.
inline int Absolute(lua_State* L, int index) {
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
}

}  // namespace detail

template <class T>
struct Convert<std::vector<T>> {
    using Vector = std::vector<T>;

    static bool Is(lua_State* L, int index) { return lua_istable(L, index) || Hosted(L, index); }
    static Vector Read(lua_State* L, int index) {
        if (const auto* list = Hosted(L, index)) return list->items();
        if (!lua_istable(L, index)) throw TypeError(L, index, "array");
        Vector items;
        for (int i = 1, count = static_cast<int>(lua_objlen(L, index)); i <= count; ++i) {
            lua_rawgeti(L, index, i);
            items.push_back(Convert<T>::Read(L, -1));
            lua_pop(L, 1);
        }
        return items;
    }
    static void Push(lua_State* L, Vector items) {
        const std::shared_ptr<HostArray> array =
            std::make_shared<HostListOf<T>>(detail::Owning(std::make_shared<Vector>(std::move(items))));
        lua::Push(L, array);
    }
    static void PushByReference(lua_State* L, Access<Vector> access) {
        lua::Push(L, std::shared_ptr<HostList>(std::make_shared<HostListOf<T>>(std::move(access))));
    }

private:
    static const HostListOf<T>* Hosted(lua_State* L, int index) {
        return dynamic_cast<HostListOf<T>*>(
            static_cast<HostArray*>(Box::PointerAt(L, index, typeInfo<HostArray>)));
    }
};

template <class Map>
    requires requires { typename Map::mapped_type; }
struct Convert<Map> {
    static bool Is(lua_State* L, int index) { return lua_istable(L, index) || Hosted(L, index); }
    static Map Read(lua_State* L, int index) {
        if (const auto* map = Hosted(L, index)) return map->entries();
        if (!lua_istable(L, index)) throw TypeError(L, index, "map");
        Map entries;
        index = detail::Absolute(L, index);
        for (lua_pushnil(L); lua_next(L, index) != 0; lua_pop(L, 1))
            entries.emplace(lua::Read<typename Map::key_type>(L, -2), lua::Read<typename Map::mapped_type>(L, -1));
        return entries;
    }
    static void Push(lua_State* L, Map entries) {
        PushByReference(L, detail::Owning(std::make_shared<Map>(std::move(entries))));
    }
    static void PushByReference(lua_State* L, Access<Map> access) {
        lua::Push(L, std::shared_ptr<HostMap>(std::make_shared<HostMapOf<Map>>(std::move(access))));
    }

private:
    static const HostMapOf<Map>* Hosted(lua_State* L, int index) {
        return dynamic_cast<HostMapOf<Map>*>(static_cast<HostMap*>(Box::PointerAt(L, index, typeInfo<HostMap>)));
    }
};

template <class T>
concept Collection = requires(lua_State* L, Access<T> access) { Convert<T>::PushByReference(L, access); };

/// A collection that the host takes from a script is a copy.
template <class T>
    requires(requires { typename T::allocator_type; } && Collection<T>)
struct Convert<std::shared_ptr<T>> {
    static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || Convert<T>::Is(L, index); }
    static std::shared_ptr<T> Read(lua_State* L, int index) {
        return lua_isnoneornil(L, index) ? nullptr : std::make_shared<T>(Convert<T>::Read(L, index));
    }
    static void Push(lua_State* L, const std::shared_ptr<T>& collection) {
        collection ? Convert<T>::PushByReference(L, detail::Owning(collection)) : lua_pushnil(L);
    }
};

}  // namespace gamehost::lua
