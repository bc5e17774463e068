#include "bindings/Bindings.h"
#include "engine/render/Material.h"
#include "host/ui/materials/SpriteMatCtrllerGroup.h"
#include "host/ui/materials/SpriteMaterialController.h"
#include "host/ui/materials/UIUniversalFX.h"

namespace gamehost {
namespace {

/// The form of `SetVector` that takes the four numbers, for a controller or a group.
template <class T>
void SetVectorParts(T& self, std::string_view name, float x, float y, float z, float w) {
    self.SetVector(name, {x, y, z, w});
}

using FX = UIUniversalFX;

/// A setting whose enumeration scripts do not see: it reads and takes the number.
template <auto Member>
int GetNumber(const FX& fx) {
    return static_cast<int>(fx.*Member);
}
template <auto Member>
void SetNumber(FX& fx, int value) {
    fx.*Member = static_cast<std::remove_reference_t<decltype(fx.*Member)>>(value);
}

template <std::size_t L, auto Member>
auto GetLayer(const FX& fx) {
    return fx.layers[L].*Member;
}
template <std::size_t L, auto Member>
void SetLayer(FX& fx, std::remove_cvref_t<decltype(FX::Layer{}.*Member)> value) {
    fx.layers[L].*Member = value;
}
template <std::size_t L, auto Member>
int GetLayerNumber(const FX& fx) {
    return static_cast<int>(fx.layers[L].*Member);
}
template <std::size_t L, auto Member>
void SetLayerNumber(FX& fx, int value) {
    fx.layers[L].*Member = static_cast<std::remove_cvref_t<decltype(FX::Layer{}.*Member)>>(value);
}

/// The settings of one texture layer, under its names.
template <std::size_t L, class Builder>
void BindLayer(Builder& fx) {
    using Layer = FX::Layer;
    const FX::LayerNames& names = FX::kLayerNames[L];
    fx.template Property<&GetLayer<L, &Layer::texture>, &SetLayer<L, &Layer::texture>>(names.texture)
        .template Property<&GetLayerNumber<L, &Layer::coordinate>, &SetLayerNumber<L, &Layer::coordinate>>(
            names.coordinate)
        .template Property<&GetLayer<L, &Layer::rotation>, &SetLayer<L, &Layer::rotation>>(names.rotation)
        .template Property<&GetLayer<L, &Layer::tiling>, &SetLayer<L, &Layer::tiling>>(names.tiling)
        .template Property<&GetLayer<L, &Layer::offset>, &SetLayer<L, &Layer::offset>>(names.offset)
        .template Property<&GetLayer<L, &Layer::uSpeed>, &SetLayer<L, &Layer::uSpeed>>(names.uSpeed)
        .template Property<&GetLayer<L, &Layer::vSpeed>, &SetLayer<L, &Layer::vSpeed>>(names.vSpeed)
        .template Property<&GetLayer<L, &Layer::uIntensity>, &SetLayer<L, &Layer::uIntensity>>(names.uIntensity)
        .template Property<&GetLayerNumber<L, &Layer::channel>, &SetLayerNumber<L, &Layer::channel>>(
            names.channel);
    if (names.uDistorted.empty()) return;
    fx.template Property<&GetLayer<L, &Layer::uDistorted>, &SetLayer<L, &Layer::uDistorted>>(names.uDistorted)
        .template Property<&GetLayer<L, &Layer::vDistorted>, &SetLayer<L, &Layer::vDistorted>>(names.vDistorted)
        .template Property<&GetLayer<L, &Layer::vIntensity>, &SetLayer<L, &Layer::vIntensity>>(names.vIntensity);
}

template <class Builder, std::size_t... L>
void BindLayers(Builder& fx, std::index_sequence<L...>) {
    (BindLayer<L>(fx), ...);
}

}  // namespace

void BindMaterialControls(Module& globals) {
    using C = SpriteMaterialController;
    globals.Class<C, Behaviour>("SpriteMaterialController")
        .Method<&C::SetFloat>("SetFloat")
        .Method<&C::SetVector>("SetVector")
        .Method<&SetVectorParts<C>>("SetVector")
        .Method<&C::SetColor>("SetColor")
        .Method<[](C& self) { self.ResetTime(); }>("ResetTime")
        .Method<[](C& self, float startTime) { self.ResetTime(startTime); }>("ResetTime")
        .Method<&C::SwitchMaterial>("SwitchMaterial")
        .Field<&C::materials>("materials");

    using G = SpriteMatCtrllerGroup;
    globals.Class<G, Behaviour>("SpriteMatCtrllerGroup")
        .Method<&G::SetFloat>("SetFloat")
        .Method<&G::SetVector>("SetVector")
        .Method<&SetVectorParts<G>>("SetVector")
        .Method<&G::SetColor>("SetColor")
        .Method<&G::SwitchMaterial>("SwitchMaterial")
        .Method<&G::ResetTime>("ResetTime");

    auto fx = globals.Class<FX, MaterialEffect>("UIUniversalFX");
    fx.Method<&FX::Rotate2d>("Rotate2d")
        .Method<[](const FX& self, const Material& material) {
            return self.GetMaterialHash(material).ToString();
        }>("GetMaterialHash")
        .Method<[](FX& self, Material& material, Graphic& graphic) { self.ModifyMaterial(material, graphic); }>(
            "ModifyMaterial")
        .Method<&FX::SaveMaterial>("SaveMaterial")
        .Method<&FX::SaveMaterialStatic>("SaveMaterialStatic")
        .Field<&FX::loopTimeLimit>("loopTimeLimit")
        .Field<&FX::UseUIAlphaClip>("UseUIAlphaClip")
        .Field<&FX::Cutoff>("Cutoff")
        .Field<&FX::ColorMask>("ColorMask")
        .Field<&FX::IsMaskingGraphic>("IsMaskingGraphic")
        .Field<&FX::DisableUI>("DisableUI")
        .Property<&GetNumber<&FX::UiBlendMode>, &SetNumber<&FX::UiBlendMode>>("UiBlendMode")
        .Property<&GetNumber<&FX::EffectInternalBlendMode>, &SetNumber<&FX::EffectInternalBlendMode>>(
            "EffectInternalBlendMode")
        .Property<&GetNumber<&FX::EffectUIBlendMode>, &SetNumber<&FX::EffectUIBlendMode>>("EffectUIBlendMode")
        .Field<&FX::Color>("Color")
        .Field<&FX::EnableAddMoudle>("EnableAddMoudle")
        .Field<&FX::AddColor>("AddColor")
        .Field<&FX::EnableDissolveMoudle>("EnableDissolveMoudle")
        .Field<&FX::DissolveColor>("DissolveColor")
        .Field<&FX::DissolveAmount>("DissolveAmount")
        .Field<&FX::DissolveWidth>("DissolveWidth")
        .Field<&FX::DissolveSoftness>("DissolveSoftness")
        .Field<&FX::EnableDistortMoudle>("EnableDistortMoudle")
        .Field<&FX::EnableColorMixing>("EnableColorMixing")
        .Field<&FX::Luminance>("Luminance");
    BindLayers(fx, std::make_index_sequence<FX::kLayerCount>());
}

}  // namespace gamehost
