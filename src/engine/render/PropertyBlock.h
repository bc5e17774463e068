#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

namespace gamehost {

class DataNode;
class Texture;
template <class T>
struct FieldTraits;

/// Values for a shader's uniforms, by name. Floats, colours and vectors are all kept as four numbers, and what is
/// missing or of another kind reads as zero or none.
class PropertyBlock {
public:
    using Value = std::variant<Vector4, Handle<Texture>, Matrix4>;

    void SetFloat(std::string_view name, float value) { Set(name, Vector4(value, 0, 0, 0)); }
    void SetColor(std::string_view name, Color value) { Set(name, value.Vector()); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetMatrix(std::string_view name, const Matrix4& value) { Set(name, value); }
    void SetTexture(std::string_view name, Handle<Texture> value) { Set(name, std::move(value)); }
    void Set(std::string_view name, Value value);

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const { return Color::From(GetVector(name)); }
    Vector4 GetVector(std::string_view name) const { return As<Vector4>(Find(name)); }
    Handle<Texture> GetTexture(std::string_view name) const { return As<Handle<Texture>>(Find(name)); }
    const Value* Find(std::string_view name) const;

    bool IsEmpty() const { return m_values.empty(); }
    void Clear() { m_values.clear(); }
    /// Unsets every name that holds this texture: the name stays, and holds none.
    void Forget(const Texture& texture);

    template <class T>
    static T As(const Value* value) {
        const T* held = std::get_if<T>(value);
        return held ? *held : T{};
    }

private:
    std::map<std::string, Value, std::less<>> m_values;
};

/// A record whose members are numbers, lists of up to four, "#RRGGBB" colours or the paths of textures.
template <>
struct FieldTraits<PropertyBlock> {
    static void Load(PropertyBlock& block, const DataNode& node);
};

}  // namespace gamehost
