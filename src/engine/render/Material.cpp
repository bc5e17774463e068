/*
 * Pairs a shader with the values, keywords and queue that a drawing uses with it. Lookups try the
 * material's own values first and then the shader's defaults, so a material stores only what was
 * set on it. A texture's scale and offset share one vector, stored under a name derived from the
 * texture's. A material may be without a shader, and then has only its own values.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

std::string TilingName(std::string_view textureName) {
    return std::string(textureName) + "_ST";
}

}  // namespace

Material::Material(Handle<Shader> shader) : m_shader{std::move(shader)} {
    if (GetShader()) SetName(GetShader()->Name());
}

// Everyone who asks for the same shader shares one material, so a change to it shows everywhere it
// is used. It is made anew once the old one or its shader is gone.
Handle<Material> Material::Default(std::string_view shaderName) {
    static std::map<std::string, Handle<Material>, std::less<>> defaults;
    const auto known = defaults.find(shaderName);
    if (known != defaults.end() && known->second && known->second->GetShader()) return known->second;

    const auto shader = Shader::Find(shaderName);
    if (!shader) throw Error("there is no shader {0}", shaderName);
    return defaults[std::string(shaderName)] = New<Material>(shader);
}

int Material::RenderQueue() const {
    // A negative number means that the material sets no queue and follows its shader.
    if (m_renderQueue >= 0) return m_renderQueue;
    return GetShader() ? GetShader()->Source().queue : kTransparentQueue;
}

// Null when neither the material nor its shader has the value.
const PropertyBlock::Value* Material::Find(std::string_view name) const {
    const auto* own = m_properties.Find(name);
    return own || !GetShader() ? own : GetShader()->Source().defaults.Find(name);
}

Vector4 Material::GetVector(std::string_view name) const {
    const auto* value = Find(name);
    // A texture's scale and offset that nobody set leave it as it is.
    if (!value && name.ends_with("_ST")) return {1, 1, 0, 0};
    return PropertyBlock::As<Vector4>(value);
}

Handle<Texture> Material::GetTexture(std::string_view name) const {
    // Looks at the material's own textures alone, not at the shader's defaults.
    return m_properties.GetTexture(name);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Vector4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    // Both halves are written together, so the other one is read first. Scale (2, 2) on (1, 1,
    // 0.5, 0) gives (2, 2, 0.5, 0).
    SetVector(TilingName(name), {scale, GetTextureOffset(name)});
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    SetVector(TilingName(name), {GetTextureScale(name), offset});
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (on && !IsKeywordName(keyword)) throw Error("{0} is not a keyword, which is a name", Quoted(keyword));
    // Keeps the list free of duplicates, and makes switching off an unknown keyword do nothing.
    if (on == IsKeywordEnabled(keyword)) return;
    if (on) {
        // In order, so that equal sets share one compiled program.
        m_keywords.emplace(std::ranges::lower_bound(m_keywords, keyword), keyword);
    } else {
        std::erase(m_keywords, keyword);
    }
}

// Accepts ASCII letters, digits and underscores, with no digit in front: A1 passes, while 1A and
// an empty name do not.
bool Material::IsKeywordName(std::string_view keyword) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    return !keyword.empty() && isLetter(keyword[0]) &&
           std::ranges::all_of(keyword, [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(m_keywords, keyword) != m_keywords.end();
}

// The shader and the name stay as they are. Values that the other material merely gets from its
// shader are not copied.
void Material::CopyPropertiesFrom(const Material& other) {
    m_properties = other.m_properties;
    m_keywords = other.m_keywords;
    m_renderQueue = other.m_renderQueue;
}

void Material::Describe(Fields& fields) {
    fields("Shader", m_shader);
    fields("Properties", m_properties);
    fields("Keywords", m_keywords);
    fields("RenderQueue", m_renderQueue);
}

Vector4 Material::Tiling(std::string_view textureName) const {
    return GetVector(TilingName(textureName));
}

void FieldTraits<Material::ShaderField>::Load(Material::ShaderField& field, const DataNode& node) {
    // Text ending in .shader is resolved as a reference to an asset; other text is taken as a
    // shader's name. Finding nothing is an error either way.
    field.shader = node.AsText().ends_with(".shader") ? node.AsReference(ClassOf<Shader>()).As<Shader>()
                                                      : Shader::Find(node.AsText());
    if (!field.shader) node.Reject("there is no shader {0}", node.AsText());
}

}  // namespace gamehost
