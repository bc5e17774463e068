#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Fuzz.h"
#include "base/Json.h"
#include "host/tools/JsonStreamWork.h"

namespace gamehost::fuzz {
namespace {

using Work = JsonStreamWork;

/// The same value, its sign included; any NaN is NaN.
bool Same(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

/// Floats part by part; integers as they are.
template <class T>
bool Same(const T& a, const T& b) {
    if constexpr (requires { requires std::same_as<typename T::value_type, int>; }) {
        return a == b;
    } else {
        constexpr std::size_t parts = sizeof(T) / sizeof(float);
        const auto x = std::bit_cast<std::array<float, parts>>(a);
        const auto y = std::bit_cast<std::array<float, parts>>(b);
        return std::ranges::equal(x, y, [](float p, float q) { return Same(p, q); });
    }
}

bool Same(const Curve& a, const Curve& b) {
    const auto sameKey = [](const Curve::Key& x, const Curve::Key& y) {
        return Same(x.time, y.time) && Same(x.value, y.value) && Same(x.inSlope, y.inSlope) &&
               Same(x.outSlope, y.outSlope) && x.tangentMode == y.tangentMode && Same(x.inWeight, y.inWeight) &&
               Same(x.outWeight, y.outWeight) && x.weightedMode == y.weightedMode;
    };
    return std::ranges::equal(a.Keys(), b.Keys(), sameKey) && a.preWrapMode == b.preWrapMode &&
           a.postWrapMode == b.postWrapMode;
}

/// What a form reads must read again, unchanged, from what it writes.
template <class T>
void RoundTrip(const json::object* form, T (*read)(const json::object*), json::object (*write)(T)) {
    const T value = read(form);
    const json::object written = write(value);
    if (!Same(value, read(&written))) std::abort();
}

}  // namespace

/// The input is a JSON object whose members are the editing tools' forms of vectors, colours and curves; each is
/// read as every form, written, and read back. A curve is also evaluated inside and outside its keys.
void Feed(ByteView input) {
    const auto document = ParseJson(AsText(input));
    if (!document || !document->is_object()) return;
    for (const auto& member : document->get_object()) {
        const json::object* form = member.value().if_object();
        RoundTrip<Vector2>(form, Work::JsonToVector2, Work::Vector2ToJson);
        RoundTrip<Vector3>(form, Work::JsonToVector3, Work::Vector3ToJson);
        RoundTrip<Vector4>(form, Work::JsonToVector4, Work::Vector4ToJson);
        RoundTrip<Color>(form, Work::JsonToColor, Work::ColorToJson);
        RoundTrip<Vector2Int>(form, Work::JsonToVector2Int, Work::Vector2IntToJson);
        RoundTrip<Vector3Int>(form, Work::JsonToVector3Int, Work::Vector3IntToJson);

        const Curve curve = Work::JsonToCurve(form);
        const json::object written = Work::CurveToJson(&curve);
        if (!Same(curve, Work::JsonToCurve(&written))) std::abort();
        for (const float time : {-INFINITY, -2.5f, 0.0f, 0.5f, 1.0f, 7.25f, INFINITY, NAN})
            (void)curve.Evaluate(time);
    }
}

}  // namespace gamehost::fuzz
