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
    globals.Struct<ByteArray>("Stdlib.ByteArray")
        .Method<[](ByteView bytes) { return bytes; }>("New")
        .Method<[](ByteArray bytes) { return AsText(bytes); }>("AsString")
        .Method<[](ByteArray bytes, int at) { return bytes[Checked(at, bytes.size())]; }>(".geti")
        .Method<[](ByteArray bytes, int at, std::uint8_t byte) { bytes[Checked(at, bytes.size())] = byte; }>(
            ".seti")
        .Getter<[](ByteArray bytes) { return static_cast<double>(bytes.size()); }>("Length");

    globals.Class<HostArray>("Stdlib.Array")
        .Method<[](HostArray& array, int at) { return array.Get(Checked(at, array.Count())); }>(".geti")
        .Method<[](HostArray& array, int at, const Value& item) { array.Set(Checked(at, array.Count()), item); }>(
            ".seti")
        .Method<&IndexOf>("IndexOf")
        .Method<[](HostArray& array, const Value& item) { return IndexOf(array, item) >= 0; }>("Contains")
        .Method<&ArrayToTable>("ToTable")
        .Getter<&HostArray::Count>("Length");

    globals.Class<HostList, HostArray>("Stdlib.Collections.Generic.List")
        .Method<[](HostList& list, const Value& item) { list.Insert(list.Count(), item); }>("Add")
        .Method<[](HostList& list, int at, const Value& item) {
            list.Insert(Checked(at, list.Count() + 1), item);
        }>("Insert")
        .Method<&RemoveFromList>("Remove")
        .Method<[](HostList& list, int at) { list.Erase(Checked(at, list.Count()), 1); }>("RemoveAt")
        .Method<[](HostList& list) { list.Erase(0, list.Count()); }>("Clear")
        .Getter<&HostList::Count>("Count");

    globals.Class<HostMap>("Stdlib.Collections.Generic.Dictionary")
        .Method<&HostMap::Find>(".get")
        .Method<&HostMap::Find>(".geti")
        .Method<&HostMap::Find>("Get")
        .Method<&HostMap::Set>(".set")
        .Method<&HostMap::Set>(".seti")
        .Method<&HostMap::Set>("Set")
        .Method<&AddToMap>("Add")
        .Method<&HostMap::Remove>("Remove")
        .Method<&HostMap::Clear>("Clear")
        .Method<[](HostMap& map, const Value& key) { return map.Find(key).has_value(); }>("ContainsKey")
        .Method<&MapToTable>("ToTable")
        .Getter<&HostMap::Keys>("Keys")
        .Getter<&ValuesOf>("Values")
        .Getter<&HostMap::Count>("Count");

    globals.Class<Error>("Stdlib.Exception")
        .Method<[](const Error& error) { return error.what(); }>("ToString")
        .Getter<[](const Error& error) { return error.what(); }>("Message");
}

}  // namespace gamehost
