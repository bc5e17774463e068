#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace gamehost {

/// A shader with values for its properties and keywords. Made by `Asset::New<Material>(shader)`, copied by
/// `Duplicate`. Without a shader it draws nothing.
class Material final : public Asset {
public:
    Material() = default;
    explicit Material(Handle<Shader> shader);

    /// The one shared material of the shader with that name, such as "UI/Default" or "Sprites/Default". Throws
    /// when there is no such shader.
    static Handle<Material> Default(std::string_view shaderName);

    const Handle<Shader>& GetShader() const { return m_shader.shader; }
    void SetShader(Handle<Shader> shader) { m_shader.shader = std::move(shader); }

    /// The shader's, unless one of 0 or more is set.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    void SetFloat(std::string_view name, float value) { m_properties.SetFloat(name, value); }
    void SetColor(std::string_view name, Color value) { m_properties.SetColor(name, value); }
    void SetVector(std::string_view name, Vector4 value) { m_properties.SetVector(name, value); }
    void SetMatrix(std::string_view name, const Matrix4& value) { m_properties.SetMatrix(name, value); }
    void SetTexture(std::string_view name, Handle<Texture> value) {
        m_properties.SetTexture(name, std::move(value));
    }

    // What is not set reads as the shader's default, and a vector "…_ST" as (1, 1, 0, 0).
    const PropertyBlock::Value* Find(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const { return Color::From(GetVector(name)); }
    Vector4 GetVector(std::string_view name) const;
    Handle<Texture> GetTexture(std::string_view name) const;

    // The two halves of the vector `name` + "_ST", which is (1, 1, 0, 0) until it is set.
    Vector2 GetTextureScale(std::string_view name) const { return Tiling(name); }
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    Handle<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Handle<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }

    /// A keyword that is on is a defined macro in the shader.
    /// A keyword is a name of letters, digits and underscores that does not begin with a digit; throws for any
    /// other, which would be pasted into the shader's source.
    void SetKeyword(std::string_view keyword, bool on);
    static bool IsKeywordName(std::string_view keyword);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return m_keywords; }

    /// Properties, keywords and queue; the shader stays.
    void CopyPropertiesFrom(const Material& other);

    void Describe(Fields& fields) override;

    /// In a file: a shader's name, or the path of its asset.
    struct ShaderField {
        Handle<Shader> shader;
    };

private:
    Vector4 Tiling(std::string_view textureName) const;

    ShaderField m_shader;
    PropertyBlock m_properties;
    std::vector<std::string> m_keywords;
    int m_renderQueue = -1;
};

template <>
struct FieldTraits<Material::ShaderField> {
    static void Load(Material::ShaderField& field, const DataNode& node);
};

}  // namespace gamehost
