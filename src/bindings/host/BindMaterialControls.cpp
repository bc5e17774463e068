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
    // The layer's texture; nil for none.
    fx.template Property<&GetLayer<L, &Layer::texture>, &SetLayer<L, &Layer::texture>>(names.texture)
        // How the layer is read: 0 across and up, 1 by the angle about the middle and the distance from it.
        .template Property<&GetLayerNumber<L, &Layer::coordinate>, &SetLayerNumber<L, &Layer::coordinate>>(
            names.coordinate)
        // How far the layer is turned about its middle, in degrees.
        .template Property<&GetLayer<L, &Layer::rotation>, &SetLayer<L, &Layer::rotation>>(names.rotation)
        // How many times the layer's texture repeats across and up; (1, 1) by default.
        .template Property<&GetLayer<L, &Layer::tiling>, &SetLayer<L, &Layer::tiling>>(names.tiling)
        // How far the layer's texture is shifted across and up, in texture units.
        .template Property<&GetLayer<L, &Layer::offset>, &SetLayer<L, &Layer::offset>>(names.offset)
        // How fast the layer scrolls across, in texture units a second of the effect's running time.
        .template Property<&GetLayer<L, &Layer::uSpeed>, &SetLayer<L, &Layer::uSpeed>>(names.uSpeed)
        // How fast the layer scrolls up, in texture units a second of the effect's running time.
        .template Property<&GetLayer<L, &Layer::vSpeed>, &SetLayer<L, &Layer::vSpeed>>(names.vSpeed)
        // How far the distortion moves the layer across while its U distortion is on; of the distortion layer
        // itself, how strongly it bends the others.
        .template Property<&GetLayer<L, &Layer::uIntensity>, &SetLayer<L, &Layer::uIntensity>>(names.uIntensity)
        // The channel of the texture that the layer uses: 0 red, 1 green, 2 blue, 3 alpha. The main and add layers
        // take their opacity from it, and use alpha by default; the others use red.
        .template Property<&GetLayerNumber<L, &Layer::channel>, &SetLayerNumber<L, &Layer::channel>>(
            names.channel);
    if (names.uDistorted.empty()) return;
    // Whether the distortion moves the layer across.
    fx.template Property<&GetLayer<L, &Layer::uDistorted>, &SetLayer<L, &Layer::uDistorted>>(names.uDistorted)
        // Whether the distortion moves the layer up.
        .template Property<&GetLayer<L, &Layer::vDistorted>, &SetLayer<L, &Layer::vDistorted>>(names.vDistorted)
        // How far the distortion moves the layer up while its V distortion is on.
        .template Property<&GetLayer<L, &Layer::vIntensity>, &SetLayer<L, &Layer::vIntensity>>(names.vIntensity);
}

template <class Builder, std::size_t... L>
void BindLayers(Builder& fx, std::index_sequence<L...>) {
    (BindLayer<L>(fx), ...);
}

}  // namespace

void BindMaterialControls(Module& globals) {
    using C = SpriteMaterialController;
    globals
        .Class<C, Behaviour>("SpriteMaterialController")
        // (name, value) Sets a number of the material it gave its renderer; on an object without a renderer it is
        // an error.
        .Method<&C::SetFloat>("SetFloat")
        // (name, value) Sets a vector of its material; without one it is an error.
        .Method<&C::SetVector>("SetVector")
        // (name, x, y, z, w) Sets a vector of its material from its four parts; without one it is an error.
        .Method<&SetVectorParts<C>>("SetVector")
        // (name, color) Sets a colour of its material; without one it is an error.
        .Method<&C::SetColor>("SetColor")
        // Starts the shader's time again: its material's "_StartTime" becomes the seconds since the scene was
        // loaded.
        .Method<[](C& self) { self.ResetTime(); }>("ResetTime")
        // (startTime) Sets its material's "_StartTime" to those seconds since the scene was loaded; a negative
        // time stands for now.
        .Method<[](C& self, float startTime) { self.ResetTime(startTime); }>("ResetTime")
        // (index) The renderer draws a copy of `materials[index]`, from 0, and the copy it drew before is
        // destroyed; an index outside the list, or no renderer, does nothing.
        .Method<&C::SwitchMaterial>("SwitchMaterial")
        // The prepared materials that `SwitchMaterial` copies.
        .Field<&C::materials>("materials");

    using G = SpriteMatCtrllerGroup;
    // Each call goes to the controllers of the group's objects, found when it was created; those that have no
    // material are passed over.
    globals
        .Class<G, Behaviour>("SpriteMatCtrllerGroup")
        // (name, value) Sets a number of each controller's material.
        .Method<&G::SetFloat>("SetFloat")
        // (name, value) Sets a vector of each controller's material.
        .Method<&G::SetVector>("SetVector")
        // (name, x, y, z, w) Sets a vector of each controller's material from its four parts.
        .Method<&SetVectorParts<G>>("SetVector")
        // (name, color) Sets a colour of each controller's material.
        .Method<&G::SetColor>("SetColor")
        // (index) Has each controller draw a copy of its prepared material at that index, from 0.
        .Method<&G::SwitchMaterial>("SwitchMaterial")
        // Starts the shader's time of every controller again at the same moment, the seconds since the scene was
        // loaded.
        .Method<&G::ResetTime>("ResetTime");

    auto fx = globals.Class<FX, MaterialEffect>("UIUniversalFX");
    // (radians) The rotation of that angle as the layers' shader takes it: (cos, -sin, sin, cos).
    fx.Method<&FX::Rotate2d>("Rotate2d")
        // (material) The 32 hexadecimal digits that name the effect material made from that one; all zeros while
        // the effect is not running or the material has no shader.
        .Method<[](const FX& self, const Material& material) {
            return self.GetMaterialHash(material).ToString();
        }>("GetMaterialHash")
        // (material, graphic) Gives the material `shader`, when there is one, and writes the effect's keywords and
        // values into it.
        .Method<[](FX& self, Material& material, Graphic& graphic) { self.ModifyMaterial(material, graphic); }>(
            "ModifyMaterial")
        // (path) Does nothing: effect materials are not saved.
        .Method<&FX::SaveMaterial>("SaveMaterial")
        // (effect, path) Does nothing: effect materials are not saved.
        .Method<&FX::SaveMaterialStatic>("SaveMaterialStatic")
        // The seconds of running time after which every effect's time starts again from 0; 3600 by default.
        .Field<&FX::loopTimeLimit>("loopTimeLimit")
        // Whether pixels fainter than `Cutoff` are dropped; on by default.
        .Field<&FX::UseUIAlphaClip>("UseUIAlphaClip")
        // The opacity below which `UseUIAlphaClip` drops a pixel; 0.001 by default.
        .Field<&FX::Cutoff>("Cutoff")
        // The colour channels that are written, as bits: 8 red, 4 green, 2 blue, 1 alpha; 15, all, by default.
        .Field<&FX::ColorMask>("ColorMask")
        // Whether the effect material derives from the graphic's maskable material rather than its plain one;
        // without a stencil the two are the same.
        .Field<&FX::IsMaskingGraphic>("IsMaskingGraphic")
        // Whether the graphic's own pixels are left out, so that the effect alone shows, at the opacity of the
        // graphic's colour.
        .Field<&FX::DisableUI>("DisableUI")
        // How the result blends over what is drawn already: 0 with premultiplied alpha (the default), 1 by its
        // alpha, 2 or any other number added.
        .Property<&GetNumber<&FX::UiBlendMode>, &SetNumber<&FX::UiBlendMode>>("UiBlendMode")
        // How the add layer blends into the main one: 0 covers it by the add layer's opacity, 1 adds, 2
        // multiplies; another number leaves the last choice.
        .Property<&GetNumber<&FX::EffectInternalBlendMode>, &SetNumber<&FX::EffectInternalBlendMode>>(
            "EffectInternalBlendMode")
        // How the effect blends over the graphic's own pixels: 0 covers them by the effect's opacity, 1 adds, 2
        // multiplies; another number leaves the last choice.
        .Property<&GetNumber<&FX::EffectUIBlendMode>, &SetNumber<&FX::EffectUIBlendMode>>("EffectUIBlendMode")
        // The tint of the main layer, opacity included; white by default.
        .Field<&FX::Color>("Color")
        // Whether the add layer, through its mask, is drawn into the main one.
        .Field<&FX::EnableAddMoudle>("EnableAddMoudle")
        // The tint of the add layer; its alpha scales how much of it shows.
        .Field<&FX::AddColor>("AddColor")
        // Whether the dissolve burns the result away, by its layer and through its mask.
        .Field<&FX::EnableDissolveMoudle>("EnableDissolveMoudle")
        // The colour of the burning edge; its alpha is how strongly it shows.
        .Field<&FX::DissolveColor>("DissolveColor")
        // How much is burnt away, from 0 (nothing) to 1 (all, the edge included), scaled by the dissolve mask.
        .Field<&FX::DissolveAmount>("DissolveAmount")
        // The width of the burning edge, on the 0 to 1 scale of the dissolve layer's values.
        .Field<&FX::DissolveWidth>("DissolveWidth")
        // How much of the edge's width fades out, from 0 (a hard edge) to 1 (all of it).
        .Field<&FX::DissolveSoftness>("DissolveSoftness")
        // Whether the distortion layer bends where the other layers read.
        .Field<&FX::EnableDistortMoudle>("EnableDistortMoudle")
        // Whether the colours lean towards their grey by `Luminance`.
        .Field<&FX::EnableColorMixing>("EnableColorMixing")
        // How far the colours lean towards their grey, from 0 (not at all) to 1 (all grey).
        .Field<&FX::Luminance>("Luminance");
    // Then the settings of each texture layer, under names that begin with its own: Main, Mask, Add, AddMask,
    // Dissolve, DissolveMask and Distort.
    BindLayers(fx, std::make_index_sequence<FX::kLayerCount>());
}

}  // namespace gamehost
