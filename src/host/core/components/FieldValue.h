#pragma once

#include <variant>

#include "engine/core/Math.h"
#include "engine/scene/Fields.h"
#include "lua/Convert.h"

namespace gamehost {

/// A value of any enumeration that scripts can see.
struct EnumValue {
    /// As scripts reach the type, such as "HovLib.LogLevel".
    std::string typeName;
    int value = 0;

    bool operator==(const EnumValue&) const = default;
};

/// What a field of a script component can hold. The first ten are the primitive kinds in the order of their slots.
using FieldValue = std::variant<bool, int, float, double, std::string, Vector2, Vector3, Vector4, Color, Rect,
                                EnumValue, Handle<Object>>;

/// Nothing for a value of no kind: nil, a function, a plain table, a type object, a destroyed object.
using OptionalField = std::optional<FieldValue>;

/// A boolean, number, text or vector as itself; anything else as a record that says what it is: {"int": 3},
/// {"color": "#ff8000"}, {"rect": [0, 0, 4, 3]}, {"enum": "HovLib.LogLevel", "value": "Warn"}, {"object":
/// "#Door"}.
template <>
struct FieldTraits<FieldValue> {
    static void Load(FieldValue& value, const DataNode& node);
};

/// Nil when its type is not declared.
template <>
struct lua::Convert<EnumValue> {
    static constexpr std::string_view kScriptName = "any";
    static void Push(lua_State* L, const EnumValue& value);
};

template <>
struct lua::Convert<OptionalField> {
    static constexpr std::string_view kScriptName = "any";
    static bool Is(lua_State*, int) { return true; }
    static OptionalField Read(lua_State* L, int index);
    static void Push(lua_State* L, const OptionalField& field);
};

}  // namespace gamehost
