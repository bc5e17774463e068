#pragma once

#include <map>

#include "engine/animation/MinMax.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyBlock.h"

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

/// Gathers a frame's values for a renderer's own block: colours and numbers go in at once, vectors start from
/// `material` and go in at `Finish`.
struct FxBlockSink {
    const Material& material;
    PropertyBlock block;
    std::map<std::string, Vector4, std::less<>> vectors;

    Vector4 GetVector(const std::string& name) {
        const auto known = vectors.find(name);
        return known != vectors.end() ? known->second : vectors[name] = material.GetVector(name);
    }
    void SetVector(const std::string& name, Vector4 vector) { vectors[name] = vector; }
    void SetColor(const std::string& name, Color color) { block.SetColor(name, color); }
    void SetFloat(const std::string& name, float value) { block.SetFloat(name, value); }
    PropertyBlock Finish() {
        for (const auto& [name, vector] : vectors) block.SetVector(name, vector);
        return std::move(block);
    }
};

/// The material of a renderer's list that an effect reads, keeping `index` within the list; null when the list is
/// empty or has no material there.
Material* ChooseFxMaterial(const std::vector<Handle<Material>>& materials, int& index);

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
