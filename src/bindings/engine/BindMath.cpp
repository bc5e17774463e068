#include <glm/gtc/quaternion.hpp>

#include "base/Text.h"
#include "bindings/Bindings.h"
#include "engine/core/Math.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Gradient.h"
#include "engine/scene/Layers.h"

namespace gamehost {
namespace {

template <class T>
bool Equal(const T& a, const T& b) {
    return a == b;
}

/// "(1, 2.5, 0)".
template <class T>
std::string PartsText(const T& value) {
    return Format("({0})", Join(std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(value), ", "));
}

float Clamp01(float t) {
    return glm::clamp(t, 0.0f, 1.0f);
}

template <class V>
struct VectorOperations {
    static V Add(V a, V b) { return a + b; }
    static V Subtract(V a, V b) { return a - b; }
    static V Negate(V a) { return -a; }
    static V Scale(V a, V b) { return a * b; }
    static V Multiply(V a, float factor) { return a * factor; }
    static V MultiplyLeft(float factor, V a) { return a * factor; }
    static V Divide(V a, float divisor) { return a / divisor; }
    static V Lerp(V a, V b, float t) { return glm::mix(a, b, Clamp01(t)); }
    static V Min(V a, V b) { return glm::min(a, b); }
    static V Max(V a, V b) { return glm::max(a, b); }
    static float Dot(V a, V b) { return glm::dot(a, b); }
    static float Distance(V a, V b) { return glm::distance(a, b); }
    static float Length(V a) { return glm::length(a); }
    static float SquaredLength(V a) { return glm::dot(a, a); }
    static float Angle(V a, V b) {
        return glm::degrees(std::acos(glm::clamp(glm::dot(Normalized(a), Normalized(b)), -1.0f, 1.0f)));
    }
    static V Zero() { return V(0); }
    static V One() { return V(1); }
};

template <class V>
auto BindVector(Module& engine, std::string_view name) {
    using Operations = VectorOperations<V>;
    return engine.Struct<V>(name)
        .template Method<&Operations::Add>("__add")
        .template Method<&Operations::Subtract>("__sub")
        .template Method<&Operations::Negate>("__unm")
        .template Method<&Operations::Multiply>("__mul")
        .template Method<&Operations::MultiplyLeft>("__mul")
        .template Method<&Operations::Divide>("__div")
        .template Method<&Equal<V>>("__eq")
        .template Method<&PartsText<V>>("ToString")
        .template Method<&Operations::Scale>("Scale")
        .template Method<&Operations::Lerp>("Lerp")
        .template Method<&Operations::Min>("Min")
        .template Method<&Operations::Max>("Max")
        .template Method<&Operations::Dot>("Dot")
        .template Method<&Operations::Distance>("Distance")
        .template Method<&Operations::Angle>("Angle")
        .template Method<&MoveTowards<V>>("MoveTowards")
        .template Getter<&Operations::Length>("Magnitude")
        .template Getter<&Operations::SquaredLength>("SqrMagnitude")
        .template Getter<&Normalized<V>>("Normalized")
        .template Getter<&Operations::Zero>("Zero")
        .template Getter<&Operations::One>("One")
        .template Field<&V::x>("x")
        .template Field<&V::y>("y");
}

void BindVectors(Module& engine) {
    BindVector<Vector2>(engine, "Vector2").Constructor<float, float>(Defaults(0, 0));
    BindVector<Vector3>(engine, "Vector3")
        .Constructor<float, float, float>(Defaults(0, 0, 0))
        .Method<[](Vector3 a, Vector3 b) { return glm::cross(a, b); }>("Cross")
        .Getter<[] { return Vector3(1, 0, 0); }>("Right")
        .Getter<[] { return Vector3(0, 1, 0); }>("Up")
        .Getter<[] { return Vector3(0, 0, 1); }>("Forward")
        .Field<&Vector3::z>("z");
    BindVector<Vector4>(engine, "Vector4")
        .Constructor<float, float, float, float>(Defaults(0, 0, 0, 0))
        .Field<&Vector4::z>("z")
        .Field<&Vector4::w>("w");
}

void BindQuaternion(Module& engine) {
    engine.Struct<Quaternion>("Quaternion")
        .Method<[](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }>("New",
                                                                                           Defaults(0, 0, 0, 1))
        .Method<[](float x, float y, float z) { return FromEulerAngles({x, y, z}); }>("Euler")
        .Method<&FromEulerAngles>("Euler")
        .Method<&AngleAxis>("AngleAxis")
        .Method<&LookRotation>("LookRotation", Defaults(Vector3(0, 1, 0)))
        .Method<[](Quaternion a, Quaternion b, float t) { return glm::slerp(a, b, Clamp01(t)); }>("Slerp")
        .Method<[](Quaternion a) { return glm::inverse(a); }>("Inverse")
        .Method<[](Quaternion a, Quaternion b) { return a * b; }>("__mul")
        .Method<[](Quaternion a, Vector3 b) { return a * b; }>("__mul")
        .Method<&Equal<Quaternion>>("__eq")
        .Method<&PartsText<Quaternion>>("ToString")
        .Getter<&ToEulerAngles>("EulerAngles")
        .Getter<[] { return kNoRotation; }>("Identity")
        .Field<&Quaternion::x>("x")
        .Field<&Quaternion::y>("y")
        .Field<&Quaternion::z>("z")
        .Field<&Quaternion::w>("w");
}

void BindColor(Module& engine) {
    engine.Struct<Color>("Color")
        .Constructor<float, float, float, float>(Defaults(0, 0, 0, 1))
        .Method<&Color::Parse>("Parse")
        .Method<[](Color a, Color b, float t) { return Color::Mix(a, b, Clamp01(t)); }>("Lerp")
        .Method<[](Color a, Color b) { return Color::From(a.Vector() + b.Vector()); }>("__add")
        .Method<[](Color a, Color b) { return Color::From(a.Vector() - b.Vector()); }>("__sub")
        .Method<[](Color a, float factor) { return Color::From(a.Vector() * factor); }>("__mul")
        .Method<&Color::operator*>("__mul")
        .Method<&Equal<Color>>("__eq")
        .Method<&PartsText<Color>>("ToString")
        .Getter<[] { return Color{1, 1, 1, 1}; }>("White")
        .Getter<[] { return Color{0, 0, 0, 1}; }>("Black")
        .Getter<[] { return Color{1, 0, 0, 1}; }>("Red")
        .Getter<[] { return Color{0, 1, 0, 1}; }>("Green")
        .Getter<[] { return Color{0, 0, 1, 1}; }>("Blue")
        .Getter<[] { return Color{0, 0, 0, 0}; }>("Clear")
        .Field<&Color::r>("r")
        .Field<&Color::g>("g")
        .Field<&Color::b>("b")
        .Field<&Color::a>("a");
}

void BindShapes(Module& engine) {
    engine.Struct<Rect>("Rect")
        .Constructor<float, float, float, float>(Defaults(0, 0, 0, 0))
        .Method<&Rect::Contains>("Contains")
        .Method<&Rect::Overlaps>("Overlaps")
        .Method<&Equal<Rect>>("__eq")
        .Method<&PartsText<Rect>>("ToString")
        .Getter<&Rect::Min>("Min")
        .Getter<&Rect::Max>("Max")
        .Getter<&Rect::Size>("Size")
        .Getter<&Rect::Center>("Center")
        .Field<&Rect::x>("x")
        .Field<&Rect::y>("y")
        .Field<&Rect::width>("width")
        .Field<&Rect::height>("height");

    engine.Struct<Bounds>("Bounds")
        .Constructor<Vector3, Vector3>()
        .Method<&Bounds::Contains>("Contains")
        .Method<&Equal<Bounds>>("__eq")
        .Getter<&Bounds::Min>("Min")
        .Getter<&Bounds::Max>("Max")
        .Field<&Bounds::center>("Center")
        .Field<&Bounds::size>("Size");

    engine.Struct<Ray>("Ray")
        .Method<[](Vector3 origin, Vector3 direction) { return Ray{origin, Normalized(direction)}; }>("New")
        .Method<&Ray::GetPoint>("GetPoint")
        .Getter<&Ray::origin>("Origin")
        .Getter<&Ray::direction>("Direction");

    engine.Struct<LayerMask>("LayerMask")
        .Constructor<int>()
        .Method<&LayerMask::Contains>("Contains")
        .Method<&Layers::NameToLayer>("NameToLayer")
        .Method<&Layers::LayerToName>("LayerToName")
        .Method<[](const lua::Rest<std::string>& names) { return Layers::Mask(names); }>("GetMask")
        .Method<&Equal<LayerMask>>("__eq")
        .Field<&LayerMask::value>("Value");
}

void BindCurves(Module& engine) {
    engine.Struct<Curve::Key>("Curve.Key")
        .Constructor<float, float, float, float>(Defaults(0, 0))
        .Field<&Curve::Key::time>("Time")
        .Field<&Curve::Key::value>("Value")
        .Field<&Curve::Key::inSlope>("InSlope")
        .Field<&Curve::Key::outSlope>("OutSlope");
    engine.Struct<Curve>("Curve")
        .Constructor<std::vector<Curve::Key>>()
        .Method<&Curve::Evaluate>("Evaluate")
        .Getter<&Curve::Keys>("Keys");
    engine.Struct<Gradient>("Gradient").Method<&Gradient::Evaluate>("Evaluate");
}

}  // namespace

void BindMath(Module& globals) {
    Module engine = globals.Open("Engine");
    BindVectors(engine);
    BindQuaternion(engine);
    BindColor(engine);
    BindShapes(engine);
    BindCurves(engine);
}

}  // namespace gamehost
