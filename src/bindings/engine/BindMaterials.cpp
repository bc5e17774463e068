#include "bindings/Bindings.h"
#include "engine/render/Material.h"

namespace gamehost {
namespace {

/// The values by name that blocks and materials both hold. Numbers, colours and vectors are all kept as four
/// numbers; what is not set, or is of another kind, reads as zero or nil, and in a material as its shader's
/// default.
template <class T>
lua::ClassBuilder<T> WithProperties(lua::ClassBuilder<T> type) {
    return type
        // (name, value) Sets a property to a number.
        .template Method<&T::SetFloat>("SetFloat")
        // (name, value) Sets a property to a colour.
        .template Method<&T::SetColor>("SetColor")
        // (name, value) Sets a property to a vector.
        .template Method<&T::SetVector>("SetVector")
        // (name, value) Sets a property to a texture, or to none with nil.
        .template Method<&T::SetTexture>("SetTexture")
        // (name) The number of a property: the first of its four.
        .template Method<&T::GetFloat>("GetFloat")
        // (name) The colour of a property.
        .template Method<&T::GetColor>("GetColor")
        // (name) The vector of a property.
        .template Method<&T::GetVector>("GetVector")
        // (name) The texture set for a property; nil when none is.
        .template Method<&T::GetTexture>("GetTexture");
}

template <class T, void (PropertyBlock::*Set)(std::string_view, T)>
void SetGlobal(std::string_view name, T value) {
    (Shader::Globals().*Set)(name, std::move(value));
}

}  // namespace

void BindMaterials(Module& globals) {
    const Module engine = globals.Open("Engine");

    WithProperties(engine.Class<PropertyBlock>("PropertyBlock"))
        // An empty block of values for a shader's properties.
        .Constructor<>()
        // Forgets every value.
        .Method<&PropertyBlock::Clear>("Clear")
        // Whether it holds no value.
        .Getter<&PropertyBlock::IsEmpty>("IsEmpty");

    // A pass is compiled when it is first drawn with, once for each set of keywords; one that does not compile is
    // logged and draws nothing.
    engine
        .Class<Shader, Asset>("Shader")
        // (name) The shader of that name: among the loaded shaders, the youngest first; then the built-in ones;
        // then the game's "Assets/Shaders/" by path, or any of the game's by the name it declares. Nil when there
        // is none.
        .Method<&Shader::Find>("Find")
        // (name) The number of the pass of that name, from 0; -1 when no pass has it.
        .Method<&Shader::FindPass>("FindPass")
        // (name) A number for a property's name, the same for the whole process, by which command buffers name
        // their temporary targets; names differ in case.
        .Method<&Shader::PropertyToId>("PropertyToID")
        // (name, value) Sets a number that every shader sees where neither the material nor the shader sets it.
        .Method<&SetGlobal<float, &PropertyBlock::SetFloat>>("SetGlobalFloat")
        // (name, value) Sets a colour that every shader sees where neither the material nor the shader sets it.
        .Method<&SetGlobal<Color, &PropertyBlock::SetColor>>("SetGlobalColor")
        // (name, value) Sets a vector that every shader sees where neither the material nor the shader sets it.
        .Method<&SetGlobal<Vector4, &PropertyBlock::SetVector>>("SetGlobalVector")
        // (name, value) Sets a texture that every shader sees where neither the material nor the shader sets it.
        .Method<&SetGlobal<Handle<Texture>, &PropertyBlock::SetTexture>>("SetGlobalTexture")
        // How many passes it has.
        .Getter<&Shader::PassCount>("PassCount")
        // Whether every pass compiles without keywords; reading it opens the graphics context.
        .Getter<&Shader::IsSupported>("IsSupported");

    // Without a shader a material draws nothing.
    WithProperties(engine.Class<Material, Asset>("Material"))
        // (shader) A material of the shader, named after it, with no values of its own.
        .Constructor<Shader&>()
        // A copy of the material: its shader, values, keywords and queue.
        .Method<[](Material& original) { return original.Duplicate(); }>("New")
        // (name) Whether the material or its shader gives the property a value.
        .Method<&Material::HasProperty>("HasProperty")
        // (name) The scale of a texture property, the first half of the vector of its name and "_ST"; (1, 1) until
        // it is set.
        .Method<&Material::GetTextureScale>("GetTextureScale")
        // (name, scale) Sets the scale of a texture property, keeping its offset.
        .Method<&Material::SetTextureScale>("SetTextureScale")
        // (name) The offset of a texture property, the second half of the vector of its name and "_ST"; (0, 0)
        // until it is set.
        .Method<&Material::GetTextureOffset>("GetTextureOffset")
        // (name, offset) Sets the offset of a texture property, keeping its scale.
        .Method<&Material::SetTextureOffset>("SetTextureOffset")
        // (keyword) Turns a keyword on, which defines it as a macro in the shader.
        .Method<&Material::EnableKeyword>("EnableKeyword")
        // (keyword) Turns a keyword off.
        .Method<&Material::DisableKeyword>("DisableKeyword")
        // (keyword) Whether a keyword is on.
        .Method<&Material::IsKeywordEnabled>("IsKeywordEnabled")
        // (other) Takes the other's values, keywords and queue; the shader stays.
        .Method<&Material::CopyPropertiesFrom>("CopyPropertiesFrom")
        // What it draws with; nil for nothing.
        .Property<&Material::GetShader, &Material::SetShader>("Shader")
        // When it is drawn among others, lowest first: the shader's own unless one of 0 or more is set.
        .Property<&Material::RenderQueue, &Material::SetRenderQueue>("RenderQueue")
        // The texture of the property "_MainTex"; nil when none is set.
        .Property<&Material::MainTexture, &Material::SetMainTexture>("MainTexture")
        // The colour of the property "_Color".
        .Property<&Material::MainColor, &Material::SetMainColor>("Color");
}

}  // namespace gamehost
