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
    return engine
        .Struct<V>(name)
        // (other) The sum, component by component.
        .template Method<&Operations::Add>("__add")
        // (other) The difference, component by component.
        .template Method<&Operations::Subtract>("__sub")
        // The vector pointing the other way.
        .template Method<&Operations::Negate>("__unm")
        // (factor) The vector scaled by a number.
        .template Method<&Operations::Multiply>("__mul")
        // (vector) The vector scaled by a number written first.
        .template Method<&Operations::MultiplyLeft>("__mul")
        // (divisor) The vector divided by a number.
        .template Method<&Operations::Divide>("__div")
        // (other) Whether all components are equal.
        .template Method<&Equal<V>>("__eq")
        // The components in parentheses: "(1, 2.5)".
        .template Method<&PartsText<V>>("ToString")
        // (a, b) The product, component by component.
        .template Method<&Operations::Scale>("Scale")
        // (a, b, t) The point at t of the way from a to b, with t kept within 0 and 1.
        .template Method<&Operations::Lerp>("Lerp")
        // (a, b) The smaller of each pair of components.
        .template Method<&Operations::Min>("Min")
        // (a, b) The larger of each pair of components.
        .template Method<&Operations::Max>("Max")
        // (a, b) The dot product.
        .template Method<&Operations::Dot>("Dot")
        // (a, b) How far apart the two points are.
        .template Method<&Operations::Distance>("Distance")
        // (a, b) The angle between the two directions, in degrees from 0 to 180.
        .template Method<&Operations::Angle>("Angle")
        // (current, target, maxDistance) The point moved from current towards target by at most maxDistance, never
        // past it.
        .template Method<&MoveTowards<V>>("MoveTowards")
        // The length.
        .template Getter<&Operations::Length>("Magnitude")
        // The length squared, cheaper than the length for comparisons.
        .template Getter<&Operations::SquaredLength>("SqrMagnitude")
        // The vector of the same direction and length 1; zero stays zero.
        .template Getter<&Normalized<V>>("Normalized")
        // The vector whose components are all 0.
        .template Getter<&Operations::Zero>("Zero")
        // The vector whose components are all 1.
        .template Getter<&Operations::One>("One")
        // The first component.
        .template Field<&V::x>("x")
        // The second component.
        .template Field<&V::y>("y");
}

void BindVectors(Module& engine) {
    // (x, y) A vector of those components.
    BindVector<Vector2>(engine, "Vector2").Constructor<float, float>(Defaults(0, 0));
    BindVector<Vector3>(engine, "Vector3")
        // (x, y, z) A vector of those components.
        .Constructor<float, float, float>(Defaults(0, 0, 0))
        // (a, b) The cross product, at right angles to both.
        .Method<[](Vector3 a, Vector3 b) { return glm::cross(a, b); }>("Cross")
        // The vector (1, 0, 0).
        .Getter<[] { return Vector3(1, 0, 0); }>("Right")
        // The vector (0, 1, 0).
        .Getter<[] { return Vector3(0, 1, 0); }>("Up")
        // The vector (0, 0, 1).
        .Getter<[] { return Vector3(0, 0, 1); }>("Forward")
        // The third component.
        .Field<&Vector3::z>("z");
    BindVector<Vector4>(engine, "Vector4")
        // (x, y, z, w) A vector of those components.
        .Constructor<float, float, float, float>(Defaults(0, 0, 0, 0))
        // The third component.
        .Field<&Vector4::z>("z")
        // The fourth component.
        .Field<&Vector4::w>("w");
}

void BindQuaternion(Module& engine) {
    engine
        .Struct<Quaternion>("Quaternion")
        // (x, y, z, w) A rotation of those components; the default is no rotation.
        .Method<[](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }>("New",
                                                                                           Defaults(0, 0, 0, 1))
        // (x, y, z) The rotation by those angles in degrees, about z, then x, then y.
        .Method<[](float x, float y, float z) { return FromEulerAngles({x, y, z}); }>("Euler")
        // (angles) The rotation by the angles of a vector, in degrees.
        .Method<&FromEulerAngles>("Euler")
        // (angle, axis) The rotation by an angle in degrees about an axis.
        .Method<&AngleAxis>("AngleAxis")
        // (forward, up) The rotation that turns the z axis to forward, and the y axis as near to up as it can.
        .Method<&LookRotation>("LookRotation", Defaults(Vector3(0, 1, 0)))
        // (a, b, t) The rotation at t of the way from a to b, along the shortest arc, with t kept within 0 and 1.
        .Method<[](Quaternion a, Quaternion b, float t) { return glm::slerp(a, b, Clamp01(t)); }>("Slerp")
        // (rotation) The rotation that undoes it.
        .Method<[](Quaternion a) { return glm::inverse(a); }>("Inverse")
        // (other) The rotation by the other, then by this one.
        .Method<[](Quaternion a, Quaternion b) { return a * b; }>("__mul")
        // (point) The point rotated.
        .Method<[](Quaternion a, Vector3 b) { return a * b; }>("__mul")
        // (other) Whether all components are equal.
        .Method<&Equal<Quaternion>>("__eq")
        // The components in parentheses: "(0, 0, 0, 1)".
        .Method<&PartsText<Quaternion>>("ToString")
        // The angles in degrees that make the rotation, about z, then x, then y.
        .Getter<&ToEulerAngles>("EulerAngles")
        // No rotation.
        .Getter<[] { return kNoRotation; }>("Identity")
        // The first component of the axis part.
        .Field<&Quaternion::x>("x")
        // The second component of the axis part.
        .Field<&Quaternion::y>("y")
        // The third component of the axis part.
        .Field<&Quaternion::z>("z")
        // The angle part.
        .Field<&Quaternion::w>("w");
}

void BindColor(Module& engine) {
    engine
        .Struct<Color>("Color")
        // (r, g, b, a) A colour of those parts from 0 to 1; opaque by default.
        .Constructor<float, float, float, float>(Defaults(0, 0, 0, 1))
        // (text) The colour written "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; nil for any other text.
        .Method<&Color::Parse>("Parse")
        // (a, b, t) The colour at t of the way from a to b, with t kept within 0 and 1.
        .Method<[](Color a, Color b, float t) { return Color::Mix(a, b, Clamp01(t)); }>("Lerp")
        // (other) The sum, part by part.
        .Method<[](Color a, Color b) { return Color::From(a.Vector() + b.Vector()); }>("__add")
        // (other) The difference, part by part.
        .Method<[](Color a, Color b) { return Color::From(a.Vector() - b.Vector()); }>("__sub")
        // (factor) Each part times a number.
        .Method<[](Color a, float factor) { return Color::From(a.Vector() * factor); }>("__mul")
        // (other) The product, part by part: a tint.
        .Method<&Color::operator*>("__mul")
        // (other) Whether all parts are equal.
        .Method<&Equal<Color>>("__eq")
        // The parts in parentheses: "(1, 0, 0, 1)".
        .Method<&PartsText<Color>>("ToString")
        // Opaque white.
        .Getter<[] { return Color{1, 1, 1, 1}; }>("White")
        // Opaque black.
        .Getter<[] { return Color{0, 0, 0, 1}; }>("Black")
        // Opaque red.
        .Getter<[] { return Color{1, 0, 0, 1}; }>("Red")
        // Opaque green.
        .Getter<[] { return Color{0, 1, 0, 1}; }>("Green")
        // Opaque blue.
        .Getter<[] { return Color{0, 0, 1, 1}; }>("Blue")
        // Transparent black.
        .Getter<[] { return Color{0, 0, 0, 0}; }>("Clear")
        // Red, from 0 to 1.
        .Field<&Color::r>("r")
        // Green, from 0 to 1.
        .Field<&Color::g>("g")
        // Blue, from 0 to 1.
        .Field<&Color::b>("b")
        // Opacity, from 0 (transparent) to 1.
        .Field<&Color::a>("a");
}

void BindShapes(Module& engine) {
    engine
        .Struct<Rect>("Rect")
        // (x, y, width, height) The rectangle from its corner of least x and y, and its size.
        .Constructor<float, float, float, float>(Defaults(0, 0, 0, 0))
        // (point) Whether the point lies inside or on the edge.
        .Method<&Rect::Contains>("Contains")
        // (other) Whether the two rectangles share some area.
        .Method<&Rect::Overlaps>("Overlaps")
        // (other) Whether both have the same corner and size.
        .Method<&Equal<Rect>>("__eq")
        // The corner and size in parentheses: "(0, 0, 100, 50)".
        .Method<&PartsText<Rect>>("ToString")
        // The corner of least x and y.
        .Getter<&Rect::Min>("Min")
        // The corner of greatest x and y.
        .Getter<&Rect::Max>("Max")
        // The width and height.
        .Getter<&Rect::Size>("Size")
        // The middle point.
        .Getter<&Rect::Center>("Center")
        // The least x.
        .Field<&Rect::x>("x")
        // The least y.
        .Field<&Rect::y>("y")
        // How wide.
        .Field<&Rect::width>("width")
        // How high.
        .Field<&Rect::height>("height");

    engine
        .Struct<Bounds>("Bounds")
        // (center, size) The box of that middle and size.
        .Constructor<Vector3, Vector3>()
        // (point) Whether the point lies inside the box or on its faces.
        .Method<&Bounds::Contains>("Contains")
        // (other) Whether both have the same middle and size.
        .Method<&Equal<Bounds>>("__eq")
        // The corner of least coordinates.
        .Getter<&Bounds::Min>("Min")
        // The corner of greatest coordinates.
        .Getter<&Bounds::Max>("Max")
        // The middle point.
        .Field<&Bounds::center>("Center")
        // The size along each axis.
        .Field<&Bounds::size>("Size");

    engine
        .Struct<Ray>("Ray")
        // (origin, direction) The ray from a point in a direction, which it keeps at length 1.
        .Method<[](Vector3 origin, Vector3 direction) { return Ray{origin, Normalized(direction)}; }>("New")
        // (distance) The point that far along the ray.
        .Method<&Ray::GetPoint>("GetPoint")
        // Where it starts.
        .Getter<&Ray::origin>("Origin")
        // Where it points, of length 1.
        .Getter<&Ray::direction>("Direction");

    engine
        .Struct<LayerMask>("LayerMask")
        // (value) The mask of those bits, one a layer.
        .Constructor<int>()
        // (layer) Whether the layer of that number is in the mask.
        .Method<&LayerMask::Contains>("Contains")
        // (name) The number of the layer of that name; an unknown name is warned of and taken as 0, the default
        // layer.
        .Method<&Layers::NameToLayer>("NameToLayer")
        // (layer) The name of the layer of that number, or an empty text.
        .Method<&Layers::LayerToName>("LayerToName")
        // (...names) The bits of the layers of those names.
        .Method<[](const lua::Rest<std::string>& names) { return Layers::Mask(names); }>("GetMask")
        // (other) Whether both hold the same layers.
        .Method<&Equal<LayerMask>>("__eq")
        // The bits, one a layer.
        .Field<&LayerMask::value>("Value");
}

void BindCurves(Module& engine) {
    engine
        .Struct<Curve::Key>("Curve.Key")
        // (time, value, inSlope, outSlope) A key at that time; flat by default.
        .Constructor<float, float, float, float>(Defaults(0, 0))
        // Where the key lies on the curve.
        .Field<&Curve::Key::time>("Time")
        // The value at its time.
        .Field<&Curve::Key::value>("Value")
        // The slope as the curve arrives.
        .Field<&Curve::Key::inSlope>("InSlope")
        // The slope as the curve leaves.
        .Field<&Curve::Key::outSlope>("OutSlope");
    engine
        .Struct<Curve>("Curve")
        // (keys) The curve through those keys, in order of time.
        .Constructor<std::vector<Curve::Key>>()
        // (time) The value at that time; before the first key and after the last, as the curve's wrap modes say.
        .Method<&Curve::Evaluate>("Evaluate")
        // Its keys, in order of time.
        .Getter<&Curve::Keys>("Keys");
    // (time) The colour at that time, from 0 to 1.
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
