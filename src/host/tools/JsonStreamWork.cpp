#include "host/tools/JsonStreamWork.h"

#include <charconv>
#include <cmath>

namespace gamehost {
namespace {

/// The double that prints as the float's shortest form.
json::value Number(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double number = 0;
    std::from_chars(text, written.ptr, number);
    return number;
}

float ReadFloat(const json::value* member) {
    if (!member) return 0;
    if (member->is_number()) return static_cast<float>(member->to_number<double>());
    if (!member->is_string()) return 0;
    const std::string_view text = member->get_string();
    if (text == "NaN") return NAN;
    if (text == "Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    return 0;
}

int ReadInt(const json::value* member) {
    if (!member || !member->is_number()) return 0;
    const double number = member->to_number<double>();
    return std::isfinite(number) ? static_cast<int>(std::clamp(number, -2147483648.0, 2147483647.0)) : 0;
}

/// The upper-case key, else the lower-case one.
const json::value* Component(const json::object* json, char upper) {
    if (!json) return nullptr;
    const char name[2] = {upper, 0};
    if (const json::value* found = json->if_contains(name)) return found;
    const char lower[2] = {static_cast<char>(upper - 'A' + 'a'), 0};
    return json->if_contains(lower);
}

template <class... Members>
json::object MembersOf(const Members&... members) {
    json::object json;
    (json.emplace(members.first, members.second), ...);
    return json;
}

template <class... Members>
json::object Form(std::string_view type, const Members&... members) {
    return MembersOf(std::pair{"type", json::value(type)}, members...);
}

}  // namespace

json::object JsonStreamWork::Vector2ToJson(Vector2 value) {
    return Form("Vector2", std::pair{"X", Number(value.x)}, std::pair{"Y", Number(value.y)});
}

json::object JsonStreamWork::Vector3ToJson(Vector3 value) {
    return Form("Vector3", std::pair{"X", Number(value.x)}, std::pair{"Y", Number(value.y)},
                std::pair{"Z", Number(value.z)});
}

json::object JsonStreamWork::Vector4ToJson(Vector4 value) {
    return Form("Vector4", std::pair{"X", Number(value.x)}, std::pair{"Y", Number(value.y)},
                std::pair{"Z", Number(value.z)}, std::pair{"W", Number(value.w)});
}

json::object JsonStreamWork::ColorToJson(Color value) {
    return Form("Color", std::pair{"R", Number(value.r)}, std::pair{"G", Number(value.g)},
                std::pair{"B", Number(value.b)}, std::pair{"A", Number(value.a)});
}

json::object JsonStreamWork::Vector2IntToJson(Vector2Int value) {
    return Form("Vector2Int", std::pair{"X", json::value(value.x)}, std::pair{"Y", json::value(value.y)});
}

json::object JsonStreamWork::Vector3IntToJson(Vector3Int value) {
    return Form("Vector3Int", std::pair{"X", json::value(value.x)}, std::pair{"Y", json::value(value.y)},
                std::pair{"Z", json::value(value.z)});
}

json::object JsonStreamWork::CurveToJson(const Curve* curve) {
    json::object json = Form("AnimationCurve");
    if (!curve) return json;
    json::array keys;
    for (const Curve::Key& key : curve->Keys()) {
        keys.push_back(
            MembersOf(std::pair{"time", Number(key.time)}, std::pair{"value", Number(key.value)},
                      std::pair{"inTangent", Number(key.inSlope)}, std::pair{"outTangent", Number(key.outSlope)},
                      std::pair{"tangentMode", json::value(key.tangentMode)},
                      std::pair{"inWeight", Number(key.inWeight)}, std::pair{"outWeight", Number(key.outWeight)},
                      std::pair{"weightedMode", json::value(key.weightedMode)}));
    }
    json["KeyFrames"] = std::move(keys);
    json["preWrapMode"] = static_cast<int>(curve->preWrapMode);
    json["postWrapMode"] = static_cast<int>(curve->postWrapMode);
    return json;
}

Vector2 JsonStreamWork::JsonToVector2(const json::object* json) {
    return {ReadFloat(Component(json, 'X')), ReadFloat(Component(json, 'Y'))};
}

Vector3 JsonStreamWork::JsonToVector3(const json::object* json) {
    return {ReadFloat(Component(json, 'X')), ReadFloat(Component(json, 'Y')), ReadFloat(Component(json, 'Z'))};
}

Vector4 JsonStreamWork::JsonToVector4(const json::object* json) {
    return {ReadFloat(Component(json, 'X')), ReadFloat(Component(json, 'Y')), ReadFloat(Component(json, 'Z')),
            ReadFloat(Component(json, 'W'))};
}

Color JsonStreamWork::JsonToColor(const json::object* json) {
    return {ReadFloat(Component(json, 'R')), ReadFloat(Component(json, 'G')), ReadFloat(Component(json, 'B')),
            ReadFloat(Component(json, 'A'))};
}

Vector2Int JsonStreamWork::JsonToVector2Int(const json::object* json) {
    return {ReadInt(Component(json, 'X')), ReadInt(Component(json, 'Y'))};
}

Vector3Int JsonStreamWork::JsonToVector3Int(const json::object* json) {
    return {ReadInt(Component(json, 'X')), ReadInt(Component(json, 'Y')), ReadInt(Component(json, 'Z'))};
}

Curve JsonStreamWork::JsonToCurve(const json::object* json) {
    Curve curve;
    if (!json) return curve;
    if (const json::value* keys = json->if_contains("KeyFrames"); keys && keys->is_array()) {
        for (const json::value& item : keys->get_array()) {
            if (!item.is_object()) continue;
            const json::object& key = item.get_object();
            const auto read = [&](std::string_view name) { return ReadFloat(key.if_contains(name)); };
            // A key must stand at a time.
            if (std::isnan(read("time"))) continue;
            curve.AddKey({read("time"), read("value"), read("inTangent"), read("outTangent"),
                          ReadInt(key.if_contains("tangentMode")), read("inWeight"), read("outWeight"),
                          ReadInt(key.if_contains("weightedMode"))});
        }
    }
    const auto wrap = [&](std::string_view name) {
        return static_cast<Curve::WrapMode>(std::clamp(ReadInt(json->if_contains(name)), 0, 2));
    };
    curve.preWrapMode = wrap("preWrapMode");
    curve.postWrapMode = wrap("postWrapMode");
    return curve;
}

}  // namespace gamehost
