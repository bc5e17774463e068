#include "bindings/Bindings.h"
#include "engine/render/Material.h"

namespace gamehost {
namespace {

template <class T>
lua::ClassBuilder<T> WithProperties(lua::ClassBuilder<T> type) {
    return type.template Method<&T::SetFloat>("SetFloat")
        .template Method<&T::SetColor>("SetColor")
        .template Method<&T::SetVector>("SetVector")
        .template Method<&T::SetTexture>("SetTexture")
        .template Method<&T::GetFloat>("GetFloat")
        .template Method<&T::GetColor>("GetColor")
        .template Method<&T::GetVector>("GetVector")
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
        .Constructor<>()
        .Method<&PropertyBlock::Clear>("Clear")
        .Getter<&PropertyBlock::IsEmpty>("IsEmpty");

    engine.Class<Shader, Asset>("Shader")
        .Method<&Shader::Find>("Find")
        .Method<&Shader::FindPass>("FindPass")
        .Method<&Shader::PropertyToId>("PropertyToID")
        .Method<&SetGlobal<float, &PropertyBlock::SetFloat>>("SetGlobalFloat")
        .Method<&SetGlobal<Color, &PropertyBlock::SetColor>>("SetGlobalColor")
        .Method<&SetGlobal<Vector4, &PropertyBlock::SetVector>>("SetGlobalVector")
        .Method<&SetGlobal<Handle<Texture>, &PropertyBlock::SetTexture>>("SetGlobalTexture")
        .Getter<&Shader::PassCount>("PassCount")
        .Getter<&Shader::IsSupported>("IsSupported");

    WithProperties(engine.Class<Material, Asset>("Material"))
        .Constructor<Shader&>()
        .Method<[](Material& original) { return original.Duplicate(); }>("New")
        .Method<&Material::HasProperty>("HasProperty")
        .Method<&Material::GetTextureScale>("GetTextureScale")
        .Method<&Material::SetTextureScale>("SetTextureScale")
        .Method<&Material::GetTextureOffset>("GetTextureOffset")
        .Method<&Material::SetTextureOffset>("SetTextureOffset")
        .Method<&Material::EnableKeyword>("EnableKeyword")
        .Method<&Material::DisableKeyword>("DisableKeyword")
        .Method<&Material::IsKeywordEnabled>("IsKeywordEnabled")
        .Method<&Material::CopyPropertiesFrom>("CopyPropertiesFrom")
        .Property<&Material::GetShader, &Material::SetShader>("Shader")
        .Property<&Material::RenderQueue, &Material::SetRenderQueue>("RenderQueue")
        .Property<&Material::MainTexture, &Material::SetMainTexture>("MainTexture")
        .Property<&Material::MainColor, &Material::SetMainColor>("Color");
}

}  // namespace gamehost
