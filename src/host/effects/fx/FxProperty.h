#pragma once

#include "engine/animation/MinMax.h"

namespace gamehost {

enum class ShaderPropertyType { Color, Vector, Float, Range, Texture, Int };
enum class VectorWeightType { x, y, z, w };

/// A shader property that an effect drives over its normalised time: a colour by `gradient`, a number by
/// `curve`, or one part of a vector (of a texture's scale and offset, "name_ST") by `curve`.
struct FxProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    VectorWeightType vectorWeight = VectorWeightType::x;
    MinMaxCurve curve;
    MinMaxGradient gradient;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("type", type);
        fields("vectorWeight", vectorWeight);
        fields("curve", curve);
        fields("gradient", gradient);
    }
};

/// Writes the properties in order at time `t` through `sink`, which has `GetVector(name)`, `SetColor`,
/// `SetFloat` and `SetVector`. Each vector part works on what the properties before it left.
template <class Sink>
void ApplyFxProperties(const std::vector<FxProperty>& properties, float t, Sink& sink) {
    for (const FxProperty& property : properties) {
        switch (property.type) {
            case ShaderPropertyType::Color: sink.SetColor(property.name, property.gradient.Evaluate(t)); break;
            case ShaderPropertyType::Float:
            case ShaderPropertyType::Range: sink.SetFloat(property.name, property.curve.Evaluate(t)); break;
            case ShaderPropertyType::Vector:
            case ShaderPropertyType::Texture: {
                const std::string name =
                    property.type == ShaderPropertyType::Texture ? property.name + "_ST" : property.name;
                Vector4 vector = sink.GetVector(name);
                vector[static_cast<int>(property.vectorWeight)] = property.curve.Evaluate(t);
                sink.SetVector(name, vector);
                break;
            }
            case ShaderPropertyType::Int: break;
        }
    }
}

/// The clock of an effect that has a life of its own: normalised time over `lifeTime`, looping or held at 1, or
/// forced to one moment.
struct FxClock {
    bool isForce = false;
    float forceNormalizeT = 0;
    bool isLoop = true;
    float lifeTime = 5;
    float startTime = 0;
    float time = 0;

    void Start();
    /// The normalised time of this frame.
    float Tick();
    void Describe(Fields& fields);
};

}  // namespace gamehost
