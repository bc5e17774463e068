#pragma once

#include <functional>

#include "base/Enum.h"
#include "base/Json.h"
#include "engine/core/Math.h"
#include "engine/scene/Curve.h"

namespace gamehost {

using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

/// The JSON forms in which the editing tools keep vectors, colours, integer vectors and curves: objects whose
/// "type" names the form, with upper-case members. Reading is lenient: a missing member, or a missing object,
/// reads as 0, and a component is also found under its lower-case letter. Floats are written in the shortest form
/// that reads back as the same float; an infinite or undefined slope as the text "Infinity", "-Infinity" or "NaN".
class JsonStreamWork {
public:
    static json::object Vector2ToJson(Vector2 value);
    static json::object Vector3ToJson(Vector3 value);
    static json::object Vector4ToJson(Vector4 value);
    static json::object ColorToJson(Color value);
    static json::object Vector2IntToJson(Vector2Int value);
    static json::object Vector3IntToJson(Vector3Int value);
    /// An absent curve gives an object with only "type".
    static json::object CurveToJson(const Curve* curve);

    static Vector2 JsonToVector2(const json::object* json);
    static Vector3 JsonToVector3(const json::object* json);
    static Vector4 JsonToVector4(const json::object* json);
    /// (0, 0, 0, 0) for an absent object.
    static Color JsonToColor(const json::object* json);
    static Vector2Int JsonToVector2Int(const json::object* json);
    static Vector3Int JsonToVector3Int(const json::object* json);
    /// The keys of "KeyFrames" that are objects, in order, then the wrap modes.
    static Curve JsonToCurve(const json::object* json);

    /// The token's text as a member's name, in its exact case; throws for a name that is no member.
    template <class E>
    static E JsonStringToEnum(const json::value& token) {
        const auto parsed = token.is_string() ? ParseEnum<E>(std::string_view(token.get_string())) : std::nullopt;
        if (!parsed) throw Error("{0} is no member of the enumeration", ToJson(token));
        return *parsed;
    }

    /// Empty without either.
    template <class T>
    static std::vector<T> JsonToList(const json::array* array, const std::function<T(const json::value&)>& read) {
        std::vector<T> list;
        if (!array || !read) return list;
        for (const json::value& item : *array) list.push_back(read(item));
        return list;
    }
    /// None without either.
    template <class T>
    static std::optional<json::array> ListToJson(const std::vector<T>* list,
                                                 const std::function<json::value(const T&)>& write) {
        if (!list || !write) return std::nullopt;
        json::array array;
        for (const T& item : *list) array.push_back(write(item));
        return array;
    }
};

}  // namespace gamehost
