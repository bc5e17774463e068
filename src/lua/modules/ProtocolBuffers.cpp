/*
 * Encodes Lua tables as Protocol Buffers messages and decodes them back, with message types that
 * scripts load at run time. `load` fills the Schema with descriptors; `encode` and `decode` then
 * ask it for an empty message of a named type, so a type must be loaded before it is used.
 * Encoding recurses from FillMessage through StoreField and StoreValue, taking each value from the
 * top of the Lua stack. Decoding recurses from PushMessage through PushRepeated and PushValue,
 * leaving each result there.
 */
#include "lua/modules/ProtocolBuffers.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "base/Utf.h"
#include "lua/modules/NativeFunction.h"

namespace gamehost::lua {
namespace {

namespace proto = google::protobuf;
using Field = proto::FieldDescriptor;
using proto::Message;
using proto::Reflection;

/// The parser's own limit.
constexpr int kMaxDepth = 100;

/// The types that one state has loaded.
class Schema : proto::DescriptorPool::ErrorCollector {
public:
    // Builds the files in the order of the set. The pool has nothing to fall back on, so an import
    // has to come before the file that needs it. When a file fails, those built before it stay
    // loaded.
    void Load(ByteView descriptorSet) {
        proto::FileDescriptorSet files;
        if (!Parse(files, descriptorSet)) throw Error("not a descriptor set");
        for (const auto& file : files.file()) {
            m_firstError.clear();
            if (!m_pool.BuildFileCollectingErrors(file, this)) throw Error("{0}: {1}", file.name(), m_firstError);
        }
    }

    // The message refers to its type in the pool and to the factory, so it must not outlive the
    // Schema.
    std::unique_ptr<Message> NewMessage(std::string_view name) {
        const auto* type =
            m_pool.FindMessageTypeByName(std::string(name.starts_with('.') ? name.substr(1) : name));
        if (!type) throw Error("the message type {0} is not loaded", name);
        return std::unique_ptr<Message>(m_factory.GetPrototype(type)->New());
    }

    // Missing required fields are no failure here; RequireComplete reports them by name
    // afterwards. The silencer keeps the library from logging parse errors as well.
    static bool Parse(Message& message, ByteView bytes) {
        const proto::LogSilencer quiet;
        return message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
    }

private:
    void AddError(const std::string&, const std::string&, const Message*, ErrorLocation,
                  const std::string& text) override {
        if (m_firstError.empty()) m_firstError = text;
    }

    // Declared before the factory so that it is destroyed after it: what the factory makes points
    // to descriptors of the pool.
    proto::DescriptorPool m_pool;
    proto::DynamicMessageFactory m_factory;
    std::string m_firstError;
};

// Needed in both directions, since the partial parse and the partial serialization skip this
// check. It covers nested messages too.
void RequireComplete(const Message& message) {
    if (!message.IsInitialized())
        throw Error("{0} lacks required fields: {1}", message.GetTypeName(), message.InitializationErrorString());
}

// From a table to a message

void FillMessage(lua_State* L, Message& message, int depth);

int ReadEnum(lua_State* L, const Field& field) {
    if (lua_type(L, -1) != LUA_TSTRING) return Read<int>(L, -1);
    const auto* value = field.enum_type()->FindValueByName(Read<std::string>(L, -1));
    if (!value)
        throw TypeError(0, Format("{0} is no value of {1}", lua_tostring(L, -1), field.enum_type()->name()));
    return value->number();
}

std::string ReadString(lua_State* L, const Field& field) {
    std::string text(AsText(Read<ByteView>(L, -1)));
    // Fields of type bytes share this C++ type and may hold anything; only text must come through
    // DecodeUtf8 unchanged.
    if (field.type() == Field::TYPE_STRING && DecodeUtf8(text) != text) throw TypeError(0, "not UTF-8 text");
    return text;
}

/// Sets a singular field to the value on top, or adds it to a repeated one.
void StoreValue(lua_State* L, Message& message, const Field& field, int depth) {
    const Reflection& reflection = *message.GetReflection();
    // The setter and the adder of a type share a signature. `T` is deduced from the value as well,
    // so a Read of another type than the accessors take does not compile.
    const auto store = [&]<class T>(void (Reflection::*set)(Message*, const Field*, T) const, decltype(set) add,
                                    T value) {
        (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
    };
    using R = Reflection;
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return store(&R::SetInt32, &R::AddInt32, Read<std::int32_t>(L, -1));
        case Field::CPPTYPE_INT64: return store(&R::SetInt64, &R::AddInt64, Read<std::int64_t>(L, -1));
        case Field::CPPTYPE_UINT32: return store(&R::SetUInt32, &R::AddUInt32, Read<std::uint32_t>(L, -1));
        case Field::CPPTYPE_UINT64: return store(&R::SetUInt64, &R::AddUInt64, Read<std::uint64_t>(L, -1));
        case Field::CPPTYPE_DOUBLE: return store(&R::SetDouble, &R::AddDouble, Read<double>(L, -1));
        case Field::CPPTYPE_FLOAT: return store(&R::SetFloat, &R::AddFloat, Read<float>(L, -1));
        case Field::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool, Read<bool>(L, -1));
        case Field::CPPTYPE_ENUM: return store(&R::SetEnumValue, &R::AddEnumValue, ReadEnum(L, field));
        case Field::CPPTYPE_STRING: return store(&R::SetString, &R::AddString, ReadString(L, field));
        case Field::CPPTYPE_MESSAGE:
            return FillMessage(L,
                               *(field.is_repeated() ? reflection.AddMessage(&message, &field)
                                                     : reflection.MutableMessage(&message, &field)),
                               depth + 1);
    }
}

void StoreField(lua_State* L, Message& message, const Field& field, int depth) {
    if (!field.is_repeated()) return StoreValue(L, message, field, depth);
    if (!lua_istable(L, -1)) throw TypeError(L, -1, "table");
    if (!field.is_map()) {
        for (int i = 1, count = static_cast<int>(lua_objlen(L, -1)); i <= count; ++i, lua_pop(L, 1)) {
            lua_rawgeti(L, -1, i);
            StoreValue(L, message, field, depth);
        }
        return;
    }
    for (lua_pushnil(L); lua_next(L, -2) != 0;) {
        Message& entry = *message.GetReflection()->AddMessage(&message, &field);
        // lua_next leaves the value above the key, so the value goes first. Once it is popped, the
        // key is on top for StoreValue and stays there for the next lua_next. The entry counts as
        // a level of nesting: a message in a map of the outermost one has depth 2.
        StoreValue(L, entry, *field.message_type()->map_value(), depth + 1);
        lua_pop(L, 1);
        StoreValue(L, entry, *field.message_type()->map_key(), depth + 1);
    }
}

/// From the table on top.
void FillMessage(lua_State* L, Message& message, int depth) {
    if (!lua_istable(L, -1)) throw TypeError(L, -1, "table");
    // Not an equality test, as a map adds two levels at once and could step from 99 to 101.
    if (depth >= kMaxDepth) throw Error("messages are nested too deeply, or contain themselves");
    const auto& type = *message.GetDescriptor();
    // Walks the fields of the type, not the keys of the table. Of several members of a oneof, the
    // last declared one stays, since setting one clears the others.
    for (int i = 0; i < type.field_count(); ++i, lua_pop(L, 1)) {
        const Field& field = *type.field(i);
        lua_getfield(L, -1, field.name().c_str());
        try {
            if (!lua_isnil(L, -1)) StoreField(L, message, field, depth);
        } catch (const TypeError& error) {
            // An Error passes through the outer levels unchanged, so the message names the
            // innermost field. The table check above runs outside this block and is caught for the
            // field that holds the table.
            throw Error("{0}: {1}", field.full_name(), error);
        }
    }
}

// From a message to a table

void PushMessage(lua_State* L, const Message& message);

/// A singular field, or one item of a repeated one.
void PushValue(lua_State* L, const Message& message, const Field& field, int item = 0) {
    // The library treats a singular accessor on a repeated field, or the reverse, as a fatal
    // error, so both are passed in and the field chooses.
    const auto get = [&](auto singular, auto repeated) -> decltype(auto) {
        const Reflection& reflection = *message.GetReflection();
        return field.is_repeated() ? (reflection.*repeated)(message, &field, item)
                                   : (reflection.*singular)(message, &field);
    };
    using R = Reflection;
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return Push(L, get(&R::GetInt32, &R::GetRepeatedInt32));
        case Field::CPPTYPE_INT64: return PushExactly(L, get(&R::GetInt64, &R::GetRepeatedInt64));
        case Field::CPPTYPE_UINT32: return Push(L, get(&R::GetUInt32, &R::GetRepeatedUInt32));
        case Field::CPPTYPE_UINT64: return PushExactly(L, get(&R::GetUInt64, &R::GetRepeatedUInt64));
        case Field::CPPTYPE_DOUBLE: return Push(L, get(&R::GetDouble, &R::GetRepeatedDouble));
        case Field::CPPTYPE_FLOAT: return Push(L, get(&R::GetFloat, &R::GetRepeatedFloat));
        case Field::CPPTYPE_BOOL: return Push(L, get(&R::GetBool, &R::GetRepeatedBool));
        case Field::CPPTYPE_STRING: return Push(L, get(&R::GetString, &R::GetRepeatedString));
        case Field::CPPTYPE_ENUM: {
            const int number = get(&R::GetEnumValue, &R::GetRepeatedEnumValue);
            const auto* value = field.enum_type()->FindValueByNumber(number);
            return value ? Push(L, value->name()) : Push(L, number);
        }
        case Field::CPPTYPE_MESSAGE: {
            const Reflection& reflection = *message.GetReflection();
            return PushMessage(L, field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, item)
                                                      : reflection.GetMessage(message, &field));
        }
    }
}

void PushRepeated(lua_State* L, const Message& message, const Field& field) {
    const Reflection& reflection = *message.GetReflection();
    lua_newtable(L);
    for (int item = 0, count = reflection.FieldSize(message, &field); item < count; ++item) {
        if (field.is_map()) {
            const Message& entry = reflection.GetRepeatedMessage(message, &field, item);
            PushValue(L, entry, *field.message_type()->map_key());
            PushValue(L, entry, *field.message_type()->map_value());
        } else {
            Push(L, item + 1);
            PushValue(L, message, field, item);
        }
        lua_rawset(L, -3);
    }
}

void PushMessage(lua_State* L, const Message& message) {
    const auto& type = *message.GetDescriptor();
    lua_newtable(L);
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        // Message fields have presence, so this test also ends the recursion: reading an absent
        // one yields a default message, and a type that contains itself would never run out.
        // Repeated fields have none and give an empty table.
        if (field.has_presence() && !message.GetReflection()->HasField(message, &field)) continue;
        field.is_repeated() ? PushRepeated(L, message, field) : PushValue(L, message, field);
        lua_setfield(L, -2, field.name().c_str());
    }
}

// The functions of the module. Their upvalue is the schema.

Schema& OwnSchema(lua_State* L) {
    return Read<Schema>(L, lua_upvalueindex(1));
}

int Load(lua_State* L) {
    OwnSchema(L).Load(Read<ByteView>(L, 1));
    return Push(L, true), 1;
}

int Encode(lua_State* L) {
    const auto message = OwnSchema(L).NewMessage(Read<std::string_view>(L, 1));
    // Puts the table on top for FillMessage: further arguments go, and a missing one becomes nil,
    // which fails the table check.
    lua_settop(L, 2);
    FillMessage(L, *message, 0);
    RequireComplete(*message);
    return Push(L, message->SerializePartialAsString()), 1;
}

int Decode(lua_State* L) {
    const auto message = OwnSchema(L).NewMessage(Read<std::string_view>(L, 1));
    if (!Schema::Parse(*message, Read<ByteView>(L, 2))) throw Error("malformed {0}", message->GetTypeName());
    RequireComplete(*message);
    return PushMessage(L, *message), 1;
}

}  // namespace

int OpenProtocolBuffers(lua_State* L) {
    static constexpr luaL_Reg kFunctions[] = {{"load", NativeFunction<Load>},
                                              {"encode", NativeFunction<Encode>},
                                              {"decode", NativeFunction<Decode>},
                                              {}};
    lua_newtable(L);
    Push(L, std::make_shared<Schema>());
    // Pops the schema and gives it to all three functions, so types from `load` are seen by the
    // other two. Opening the module again makes a separate schema.
    luaL_setfuncs(L, kFunctions, 1);
    return 1;
}

}  // namespace gamehost::lua
