#include "bindings/Bindings.h"

namespace gamehost {
namespace {

using lua::HostArray;
using lua::HostList;
using lua::HostMap;
using lua::Value;
using ByteArray = lua::Convert<ByteView>::Array;

int Checked(int position, std::size_t count) {
    if (position < 0 || static_cast<std::size_t>(position) >= count)
        throw Error("index {0} is out of range for {1} items", position, count);
    return position;
}

/// -1 when the value is not there. Compares as scripts do.
int IndexOf(const HostArray& array, const Value& value) {
    const lua::Call call(lua::State::Current());
    value.Push(call.L);
    for (int position = 0; position < array.Count(); ++position, lua_pop(call.L, 1)) {
        array.Get(position).Push(call.L);
        if (lua_equal(call.L, -1, -2)) return position;
    }
    return -1;
}

lua::Table ArrayToTable(const HostArray& array) {
    lua::Table table = lua::State::Current().NewTable();
    for (int position = 0; position < array.Count(); ++position) table.RawSet(position + 1, array.Get(position));
    return table;
}

bool RemoveFromList(HostList& list, const Value& value) {
    const int position = IndexOf(list, value);
    if (position >= 0) list.Erase(position, 1);
    return position >= 0;
}

lua::Table MapToTable(const HostMap& map) {
    lua::Table table = lua::State::Current().NewTable();
    for (const Value& key : map.Keys()) table.RawSet(key, map.Find(key));
    return table;
}

std::vector<Value> ValuesOf(const HostMap& map) {
    std::vector<Value> values;
    for (const Value& key : map.Keys()) values.push_back(map.Find(key).value_or(Value()));
    return values;
}

void AddToMap(HostMap& map, const Value& key, const Value& value) {
    if (map.Find(key)) throw Error("the key {0} is already in the map", key);
    map.Set(key, value);
}

}  // namespace

void BindBaseClasses(Module& globals) {
    globals
        .Struct<ByteArray>("Stdlib.ByteArray")
        // (bytes) A byte array of the bytes of a text, or a copy of another array.
        .Method<[](ByteView bytes) { return bytes; }>("New")
        // (bytes) The bytes as a Lua string, byte for byte.
        .Method<[](ByteArray bytes) { return AsText(bytes); }>("AsString")
        // (bytes, index) `bytes[i]`: the byte at a position from 0; a position outside is an error.
        .Method<[](ByteArray bytes, int at) { return bytes[Checked(at, bytes.size())]; }>(".geti")
        // (bytes, index, byte) `bytes[i] = b`: changes the byte at a position from 0.
        .Method<[](ByteArray bytes, int at, std::uint8_t byte) { bytes[Checked(at, bytes.size())] = byte; }>(
            ".seti")
        // The number of bytes.
        .Getter<[](ByteArray bytes) { return static_cast<double>(bytes.size()); }>("Length");

    globals
        .Class<HostArray>("Stdlib.Array")
        // (index) `array[i]`: the item at a position from 0; a position outside is an error.
        .Method<[](HostArray& array, int at) { return array.Get(Checked(at, array.Count())); }>(".geti")
        // (index, item) `array[i] = item`: replaces the item at a position from 0.
        .Method<[](HostArray& array, int at, const Value& item) { array.Set(Checked(at, array.Count()), item); }>(
            ".seti")
        // (item) The first position of the item, or -1.
        .Method<&IndexOf>("IndexOf")
        // (item) Whether the item is there.
        .Method<[](HostArray& array, const Value& item) { return IndexOf(array, item) >= 0; }>("Contains")
        // A script table of the items, from index 1.
        .Method<&ArrayToTable>("ToTable")
        // The number of items.
        .Getter<&HostArray::Count>("Length");

    globals
        .Class<HostList, HostArray>("Stdlib.Collections.Generic.List")
        // (item) Adds the item at the end.
        .Method<[](HostList& list, const Value& item) { list.Insert(list.Count(), item); }>("Add")
        // (index, item) Puts the item at a position from 0, moving the later items on; the end is a position too.
        .Method<[](HostList& list, int at, const Value& item) {
            list.Insert(Checked(at, list.Count() + 1), item);
        }>("Insert")
        // (item) Removes the first of the item; false when it was not there.
        .Method<&RemoveFromList>("Remove")
        // (index) Removes the item at a position from 0.
        .Method<[](HostList& list, int at) { list.Erase(Checked(at, list.Count()), 1); }>("RemoveAt")
        // Removes every item.
        .Method<[](HostList& list) { list.Erase(0, list.Count()); }>("Clear")
        // The number of items.
        .Getter<&HostList::Count>("Count");

    globals
        .Class<HostMap>("Stdlib.Collections.Generic.Dictionary")
        // (key) `map[key]`: the value of the key, or nil.
        .Method<&HostMap::Find>(".get")
        // (key) `map[n]`: the value of a number key, or nil.
        .Method<&HostMap::Find>(".geti")
        // (key) The value of the key, or nil.
        .Method<&HostMap::Find>("Get")
        // (key, value) `map[key] = value`: sets the value of the key, adding it when it is new.
        .Method<&HostMap::Set>(".set")
        // (key, value) `map[n] = value`: sets the value of a number key.
        .Method<&HostMap::Set>(".seti")
        // (key, value) Sets the value of the key, adding it when it is new.
        .Method<&HostMap::Set>("Set")
        // (key, value) Adds a key that is not there yet; a key that is there is an error.
        .Method<&AddToMap>("Add")
        // (key) Removes the key; false when it was not there.
        .Method<&HostMap::Remove>("Remove")
        // Removes every key.
        .Method<&HostMap::Clear>("Clear")
        // (key) Whether the key is there.
        .Method<[](HostMap& map, const Value& key) { return map.Find(key).has_value(); }>("ContainsKey")
        // A script table of the keys and values.
        .Method<&MapToTable>("ToTable")
        // The keys, in the map's order.
        .Getter<&HostMap::Keys>("Keys")
        // The values, in the order of the keys.
        .Getter<&ValuesOf>("Values")
        // The number of keys.
        .Getter<&HostMap::Count>("Count");

    globals
        .Class<Error>("Stdlib.Exception")
        // The error's message.
        .Method<[](const Error& error) { return error.Message(); }>("ToString")
        // What went wrong.
        .Getter<[](const Error& error) { return error.Message(); }>("Message");
}

}  // namespace gamehost
