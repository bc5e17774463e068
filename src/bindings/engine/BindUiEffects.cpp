#include "bindings/Bindings.h"
#include "engine/render/Texture.h"
#include "engine/ui/effects/BlurFilter.h"
#include "engine/ui/effects/DissolveFilter.h"
#include "engine/ui/effects/DropShadow.h"
#include "engine/ui/effects/GlintSweep.h"
#include "engine/ui/effects/HueShift.h"
#include "engine/ui/effects/TintFilter.h"
#include "engine/ui/effects/ToneFilter.h"
#include "engine/ui/effects/VertexGradient.h"
#include "engine/ui/masks/AlphaMask.h"
#include "engine/ui/masks/AlphaMasked.h"

namespace gamehost {
namespace {

void BindEffects(const Module& effects) {
    effects.Enum<ToneKind>("ToneKind");
    effects.Enum<TintKind>("TintKind");
    effects.Enum<BlurQuality>("BlurQuality");
    effects.Enum<ShadowShape>("ShadowShape");
    effects.Enum<GradientAxis>("GradientAxis");

    effects.Class<MaterialEffect, GraphicModifier>("MaterialEffect")
        .Getter<&MaterialEffect::EffectMaterial>("EffectMaterial");
    effects.Class<ToneFilter, MaterialEffect>("ToneFilter")
        .Property<&ToneFilter::Kind, &ToneFilter::SetKind>("Kind")
        .Property<&ToneFilter::Factor, &ToneFilter::SetFactor>("Factor");
    effects.Class<TintFilter, MaterialEffect>("TintFilter")
        .Property<&TintFilter::Kind, &TintFilter::SetKind>("Kind")
        .Property<&TintFilter::GetColor, &TintFilter::SetColor>("Color")
        .Property<&TintFilter::Factor, &TintFilter::SetFactor>("Factor");
    effects.Class<BlurFilter, MaterialEffect>("BlurFilter")
        .Property<&BlurFilter::Quality, &BlurFilter::SetQuality>("Quality")
        .Property<&BlurFilter::Factor, &BlurFilter::SetFactor>("Factor");
    effects.Class<HueShift, MaterialEffect>("HueShift")
        .Property<&HueShift::Hue, &HueShift::SetHue>("Hue")
        .Property<&HueShift::Saturation, &HueShift::SetSaturation>("Saturation")
        .Property<&HueShift::Value, &HueShift::SetValue>("Value");
    effects.Class<DissolveFilter, MaterialEffect>("DissolveFilter")
        .Property<&DissolveFilter::Location, &DissolveFilter::SetLocation>("Location")
        .Property<&DissolveFilter::Width, &DissolveFilter::SetWidth>("Width")
        .Property<&DissolveFilter::Softness, &DissolveFilter::SetSoftness>("Softness")
        .Property<&DissolveFilter::EdgeColor, &DissolveFilter::SetEdgeColor>("EdgeColor")
        .Property<&DissolveFilter::NoiseTexture, &DissolveFilter::SetNoiseTexture>("NoiseTexture");
    effects.Class<GlintSweep, MaterialEffect>("GlintSweep")
        .Property<&GlintSweep::Location, &GlintSweep::SetLocation>("Location")
        .Property<&GlintSweep::Width, &GlintSweep::SetWidth>("Width")
        .Property<&GlintSweep::Softness, &GlintSweep::SetSoftness>("Softness")
        .Property<&GlintSweep::Brightness, &GlintSweep::SetBrightness>("Brightness")
        .Property<&GlintSweep::Rotation, &GlintSweep::SetRotation>("Rotation");
    effects.Class<DropShadow, GraphicModifier>("DropShadow")
        .Property<&DropShadow::Shape, &DropShadow::SetShape>("Shape")
        .Property<&DropShadow::Distance, &DropShadow::SetDistance>("Distance")
        .Property<&DropShadow::GetColor, &DropShadow::SetColor>("Color")
        .Property<&DropShadow::UseGraphicAlpha, &DropShadow::SetUseGraphicAlpha>("UseGraphicAlpha");
    effects.Class<VertexGradient, GraphicModifier>("VertexGradient")
        .Property<&VertexGradient::Axis, &VertexGradient::SetAxis>("Axis")
        .Property<&VertexGradient::From, &VertexGradient::SetFrom>("From")
        .Property<&VertexGradient::To, &VertexGradient::SetTo>("To");
}

}  // namespace

void BindUiEffects(Module& globals) {
    const Module kit = globals.Open("UiFxKit");
    BindEffects(kit.Open("Effects"));

    const Module extensions = kit.Open("Extensions");
    extensions.Class<AlphaMask, GraphicModifier>("AlphaMask")
        .Method<&AlphaMask::AdoptGraphicsBelow>("AdoptGraphicsBelow")
        .Getter<&AlphaMask::MaskTexture>("MaskTexture")
        .Property<&AlphaMask::ShowMaskGraphic, &AlphaMask::SetShowMaskGraphic>("ShowMaskGraphic");
    extensions.Class<AlphaMasked, GraphicModifier>("AlphaMasked").Getter<&AlphaMasked::Mask>("Mask");
}

}  // namespace gamehost
