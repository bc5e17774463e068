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

    // An effect of this kind draws its graphic with a copy of the material that the graphic would draw with,
    // shared by the effects whose settings are equal.
    effects
        .Class<MaterialEffect, GraphicModifier>("MaterialEffect")
        // The material that its graphic draws with now; nil while the graphic draws without it.
        .Getter<&MaterialEffect::EffectMaterial>("EffectMaterial");
    effects
        .Class<ToneFilter, MaterialEffect>("ToneFilter")
        // Whether the colours turn grey, brown, or into their opposites.
        .Property<&ToneFilter::Kind, &ToneFilter::SetKind>("Kind")
        // How far, from 0 (as they are) to 1; kept within those.
        .Property<&ToneFilter::Factor, &ToneFilter::SetFactor>("Factor");
    effects
        .Class<TintFilter, MaterialEffect>("TintFilter")
        // How `Color` mixes into the colours: multiplied, in their place, added or taken away; alpha stays.
        .Property<&TintFilter::Kind, &TintFilter::SetKind>("Kind")
        // The colour mixed in.
        .Property<&TintFilter::GetColor, &TintFilter::SetColor>("Color")
        // How far, from 0 (as they are) to 1; kept within those.
        .Property<&TintFilter::Factor, &TintFilter::SetFactor>("Factor");
    effects
        .Class<BlurFilter, MaterialEffect>("BlurFilter")
        // How many texels a blurred pixel averages: 3 by 3, 5 by 5 or 9 by 9.
        .Property<&BlurFilter::Quality, &BlurFilter::SetQuality>("Quality")
        // How far the samples spread, from 0 (sharp) to 1, two texels apart; kept within those.
        .Property<&BlurFilter::Factor, &BlurFilter::SetFactor>("Factor");
    effects
        .Class<HueShift, MaterialEffect>("HueShift")
        // How far the hues turn round the colour wheel, in turns from -0.5 to 0.5: 1/3 makes red green.
        .Property<&HueShift::Hue, &HueShift::SetHue>("Hue")
        // What is added to the saturation, from -1 to 1.
        .Property<&HueShift::Saturation, &HueShift::SetSaturation>("Saturation")
        // What is added to the value, from -1 to 1.
        .Property<&HueShift::Value, &HueShift::SetValue>("Value");
    // It burns its graphic away where the red of a noise texture lies below `Location`.
    effects
        .Class<DissolveFilter, MaterialEffect>("DissolveFilter")
        // How much is burnt away, from 0 (whole) to 1 (gone); kept within those.
        .Property<&DissolveFilter::Location, &DissolveFilter::SetLocation>("Location")
        // How wide the burning edge is, in noise values from 0 to 1.
        .Property<&DissolveFilter::Width, &DissolveFilter::SetWidth>("Width")
        // The part of the edge over which it fades, from 0 to 1.
        .Property<&DissolveFilter::Softness, &DissolveFilter::SetSoftness>("Softness")
        // The colour of the burning edge.
        .Property<&DissolveFilter::EdgeColor, &DissolveFilter::SetEdgeColor>("EdgeColor")
        // The noise whose red decides where it burns; nil for a built-in one of 64 by 64 texels.
        .Property<&DissolveFilter::NoiseTexture, &DissolveFilter::SetNoiseTexture>("NoiseTexture");
    // It lights a band across its graphic, as a gleam on glass.
    effects
        .Class<GlintSweep, MaterialEffect>("GlintSweep")
        // Where the band's middle lies, from 0 at one side of the texture to 1 at the other; kept within those.
        .Property<&GlintSweep::Location, &GlintSweep::SetLocation>("Location")
        // The band's width, as a part of the texture from 0 to 1.
        .Property<&GlintSweep::Width, &GlintSweep::SetWidth>("Width")
        // The part of the half width over which the band fades, from 0 to 1.
        .Property<&GlintSweep::Softness, &GlintSweep::SetSoftness>("Softness")
        // What the band adds at its middle, from 0 to 4.
        .Property<&GlintSweep::Brightness, &GlintSweep::SetBrightness>("Brightness")
        // The direction that the band moves along, in degrees from the x axis.
        .Property<&GlintSweep::Rotation, &GlintSweep::SetRotation>("Rotation");
    // It draws copies of its graphic's mesh behind it.
    effects
        .Class<DropShadow, GraphicModifier>("DropShadow")
        // Where the copies lie: one at the distance, three along it, four at its corners, or eight around.
        .Property<&DropShadow::Shape, &DropShadow::SetShape>("Shape")
        // How far the copies are moved, in local units.
        .Property<&DropShadow::Distance, &DropShadow::SetDistance>("Distance")
        // The colour of the copies.
        .Property<&DropShadow::GetColor, &DropShadow::SetColor>("Color")
        // Whether the copies keep the graphic's alpha under their own.
        .Property<&DropShadow::UseGraphicAlpha, &DropShadow::SetUseGraphicAlpha>("UseGraphicAlpha");
    // It multiplies the vertex colours of its graphic by a gradient over its mesh.
    effects
        .Class<VertexGradient, GraphicModifier>("VertexGradient")
        // Whether the gradient runs from left to right, or from top to bottom.
        .Property<&VertexGradient::Axis, &VertexGradient::SetAxis>("Axis")
        // The colour at the left or the top.
        .Property<&VertexGradient::From, &VertexGradient::SetFrom>("From")
        // The colour at the right or the bottom.
        .Property<&VertexGradient::To, &VertexGradient::SetTo>("To");
}

}  // namespace

void BindUiEffects(Module& globals) {
    const Module kit = globals.Open("UiFxKit");
    BindEffects(kit.Open("Effects"));

    const Module extensions = kit.Open("Extensions");
    // It shows the graphics below its object only where the graphic on its object is opaque, and fades them with
    // its alpha.
    extensions
        .Class<AlphaMask, GraphicModifier>("AlphaMask")
        // Gives the graphics below it an `AlphaMasked` where they lack one.
        .Method<&AlphaMask::AdoptGraphicsBelow>("AdoptGraphicsBelow")
        // The render texture of the screen's size that the mask graphic is drawn into before each drawing; nil
        // while it is disabled.
        .Getter<&AlphaMask::MaskTexture>("MaskTexture")
        // Whether the mask's own graphic shows as well.
        .Property<&AlphaMask::ShowMaskGraphic, &AlphaMask::SetShowMaskGraphic>("ShowMaskGraphic");
    // It multiplies the alpha of its graphic by that of the mask; the mask adds it.
    extensions
        .Class<AlphaMasked, GraphicModifier>("AlphaMasked")
        // The nearest running mask above its object, whose alpha it follows; nil without one.
        .Getter<&AlphaMasked::Mask>("Mask");
}

}  // namespace gamehost
