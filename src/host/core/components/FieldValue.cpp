#include "host/core/components/FieldValue.h"

#include "base/Text.h"
#include "engine/scene/ClassRegistry.h"
#include "host/core/components/LuaComponentTypeTraits.h"

namespace gamehost {
namespace {

template <class T>
FieldValue LoadAs(const DataNode& node) {
    T value{};
    FieldTraits<T>::Load(value, node);
    return value;
}

FieldValue LoadVector(const DataNode& node) {
    switch (node.Items().size()) {
        case 2: return LoadAs<Vector2>(node);
        case 3: return LoadAs<Vector3>(node);
        case 4: return LoadAs<Vector4>(node);
        default: node.Reject("a vector has 2, 3 or 4 numbers");
    }
}

/// A number needs no type, so it also serves in a scene that is read before the script host exists.
EnumValue LoadEnumValue(const DataNode& typeName, const DataNode& value) {
    EnumValue loaded{std::string(typeName.AsText())};
    if (value.IsNumber()) {
        FieldTraits<int>::Load(loaded.value, value);
    } else if (const lua::TypeInfo* type = LuaComponentTypeTraits::FindType(loaded.typeName)) {
        loaded.value = LoadEnum(value, type->entries);
    } else {
        typeName.Reject("scripts know no enumeration {0}", Quoted(loaded.typeName));
    }
    return loaded;
}

Handle<Object> LoadObject(const DataNode& reference, const std::optional<DataNode>& className) {
    const ObjectClass* wanted = className ? ClassRegistry::Find(className->AsText()) : &ClassOf<Object>();
    if (!wanted) className->Reject("unknown class {0}", Quoted(className->AsText()));
    return reference.AsReference(*wanted);
}

FieldValue LoadRecord(const DataNode& node) {
    if (const auto value = node.Find("int")) return LoadAs<int>(*value);
    if (const auto value = node.Find("color")) return LoadAs<Color>(*value);
    if (const auto value = node.Find("rect")) return LoadAs<Rect>(*value);
    if (const auto typeName = node.Find("enum")) return LoadEnumValue(*typeName, node["value"]);
    if (const auto reference = node.Find("object")) return LoadObject(*reference, node.Find("class"));
    node.Reject("expected one of the members int, color, rect, enum, object");
}

/// The script value as the first of these types that it has.
template <class... Types>
OptionalField ReadFirst(lua_State* L, int index) {
    OptionalField field;
    (void)((lua::Convert<Types>::Is(L, index) && (field = lua::Read<Types>(L, index), true)) || ...);
    return field;
}

}  // namespace

void FieldTraits<FieldValue>::Load(FieldValue& value, const DataNode& node) {
    value = node.IsBool()     ? LoadAs<bool>(node)
            : node.IsNumber() ? LoadAs<double>(node)
            : node.IsText()   ? LoadAs<std::string>(node)
            : node.IsList()   ? LoadVector(node)
                              : LoadRecord(node);
}

void lua::Convert<EnumValue>::Push(lua_State* L, const EnumValue& value) {
    const TypeInfo* type = LuaComponentTypeTraits::FindType(value.typeName);
    type ? Box::PushEnum(L, *type, value.value) : lua_pushnil(L);
}

OptionalField lua::Convert<OptionalField>::Read(lua_State* L, int index) {
    Box* box = Box::At(L, index);
    if (!box) return ReadFirst<bool, double, std::string>(L, index);
    if (Object* object = box->EngineObject()) return Handle<Object>(object);
    if (!box->type->entries.empty()) return EnumValue{std::string(box->type->name), box->Payload<int>()};
    return ReadFirst<Vector2, Vector3, Vector4, Color, Rect>(L, index);
}

void lua::Convert<OptionalField>::Push(lua_State* L, const OptionalField& field) {
    if (!field) return lua_pushnil(L);
    std::visit([L](const auto& value) { lua::Push(L, value); }, *field);
}

}  // namespace gamehost
