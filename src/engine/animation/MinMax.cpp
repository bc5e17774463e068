/*
 * Loads curves and gradients that data may give in a short form, in full, or as a record with two
 * ends, and blends the gradient's ends. LoadRange deals with the record and leaves each end to the
 * loader passed in.
 */
#include "engine/animation/MinMax.h"

namespace gamehost {
namespace {

void LoadCurve(Curve& curve, const DataNode& node) {
    if (node.IsNumber()) {
        curve = Curve({{0, static_cast<float>(node.AsNumber())}});
    } else {
        FieldTraits<Curve>::Load(curve, node);
    }
}

void LoadGradient(Gradient& gradient, const DataNode& node) {
    // A colour may be a list too, so the first item decides: [1, 0, 0] is a colour, while a list
    // that starts with a list holds keys. An empty list goes to the colour's loader.
    const bool isKeys = node.IsList() && !node.Items().empty() && node.Items().front().IsList();
    if (isKeys) return FieldTraits<Gradient>::Load(gradient, node);
    Color color;
    FieldTraits<Color>::Load(color, node);
    gradient.keys = {{0, color}};
}

template <class Value>
void LoadRange(Value& value, const DataNode& node, auto loadOne) {
    value.isRange = node.IsRecord();
    // Both ends get the single value, though Evaluate reads only `min` here.
    if (!value.isRange) return loadOne(value.min, node), void(value.max = value.min);
    loadOne(value.min, node["Min"]);
    loadOne(value.max, node["Max"]);
}

}  // namespace

void FieldTraits<MinMaxCurve>::Load(MinMaxCurve& value, const DataNode& node) {
    LoadRange(value, node, LoadCurve);
}

Color MinMaxGradient::Evaluate(float time) const {
    if (!isRange) return min.Evaluate(time);
    return Color::Mix(min.Evaluate(time), max.Evaluate(time), 0.5f);
}

void FieldTraits<MinMaxGradient>::Load(MinMaxGradient& value, const DataNode& node) {
    LoadRange(value, node, LoadGradient);
}

}  // namespace gamehost
