/*
 * Drives a layered effect shader on a graphic from plain fields. OnEnable picks up the graphic's
 * materials and starts a clock; OnFrame obtains the effect material when there is none, then
 * writes the clock, the keywords and the values to it. ModifyMaterial uses the same SetKeywords
 * and SetVariables, so a freshly modified material and a running one are filled alike. The layers,
 * their shader names, their polar keywords and their field names sit in parallel arrays under one
 * layer index, so a change of order has to be made in all of them.
 */
#include "host/ui/materials/UIUniversalFX.h"

#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

using FX = UIUniversalFX;

/// The shader's names of a layer's texture, scale and offset, parameters, channel and rotation.
struct LayerProperties {
    std::string_view texture, scaleOffset, parameters, channel, rotation;
};

constexpr std::array<LayerProperties, FX::kLayerCount> kLayerProperties = {{
    {"_EMainTex", "_EMainTex_ST", "_EMainParams", "_MainTexAlphaChannel", "_MainTexRotVec"},
    {"_MaskTex", "_MaskTex_ST", "_MaskParams", "_MaskTexChannel", "_MaskTexRotVec"},
    {"_EAddTex", "_EAddTex_ST", "_EAddParams", "_AddTexAlphaChannel", "_AddTexRotVec"},
    {"_AddMaskTex", "_AddMaskTex_ST", "_AddMaskParams", "_AddMaskTexChannel", "_AddMaskTexRotVec"},
    {"_DissolveTex", "_DissolveTex_ST", "_DissolveParams", "_DissolveTexChannel", "_DissolveTexRotVec"},
    {"_DissolveMaskTex", "_DissolveMaskTex_ST", "_DissolveMaskParams", "_DissolveMaskTexChannel",
     "_DissolveMaskTexRotVec"},
    {"_DistortTex", "_DistortTex_ST", "_DistortParams", "_DistortTexChannel", "_DistortTexRotVec"},
}};

/// The polar keywords of the layers, in their order.
constexpr std::array<std::string_view, FX::kLayerCount> kPolarKeywords = {
    "MAIN_POLAR",     "MASK_POLAR",          "ADD_POLAR",    "ADD_MASK_POLAR",
    "DISSOLVE_POLAR", "DISSOLVE_MASK_POLAR", "DISTROT_POLAR"};

/// Two keywords for the three blend modes; a value outside them leaves both as they are.
void SetBlendKeywords(Material& material, FX::BlendMode mode, std::string_view add, std::string_view multiply) {
    // Each case writes both keywords, so nothing is left over from the mode before: going from
    // Multiply to Add switches one on and the other off.
    switch (mode) {
        case FX::BlendMode::Normal: material.SetKeyword(add, false), material.SetKeyword(multiply, false); break;
        case FX::BlendMode::Add: material.SetKeyword(add, true), material.SetKeyword(multiply, false); break;
        case FX::BlendMode::Multiply: material.SetKeyword(add, false), material.SetKeyword(multiply, true); break;
    }
}

// Gives a vector with a single 1 in the channel's place, so G becomes (0, 1, 0, 0). The default
// serves A and also any value outside the enumeration.
Vector4 ChannelVector(FX::Channel channel) {
    switch (channel) {
        case FX::Channel::R: return {1, 0, 0, 0};
        case FX::Channel::G: return {0, 1, 0, 0};
        case FX::Channel::B: return {0, 0, 1, 0};
        default: return {0, 0, 0, 1};
    }
}

void WriteLayer(Material& material, const FX::Layer& layer, const LayerProperties& names, bool distortion) {
    material.SetTexture(names.texture, layer.texture);
    material.SetVector(names.scaleOffset, {layer.tiling, layer.offset});
    // The distortion layer sends its intensity as it is, while the others send 0 for a direction
    // that is switched off; the switch itself does not reach the material. With speeds (0.1, 0), a
    // horizontal intensity of 0.5 and both switches off, an ordinary layer gets (0.1, 0, 0, 0) and
    // the distortion layer (0.1, 0, 0.5, 0).
    material.SetVector(names.parameters,
                       distortion ? Vector4(layer.uSpeed, layer.vSpeed, layer.uIntensity, 0)
                                  : Vector4(layer.uSpeed, layer.vSpeed, layer.uDistorted ? layer.uIntensity : 0,
                                            layer.vDistorted ? layer.vIntensity : 0));
    material.SetVector(names.channel, ChannelVector(layer.channel));
    // The field holds degrees and Rotate2d takes radians.
    material.SetVector(names.rotation, FX::Rotate2d(layer.rotation * std::numbers::pi_v<float> / 180));
}

}  // namespace

// The names are written out in full because they follow no single pattern: the main layer has
// "MainVDistortedIntensity" where the mask layer has "MaskVDistortIntensity". The distortion layer
// leaves three names empty, which Describe passes over.
const std::array<FX::LayerNames, FX::kLayerCount> FX::kLayerNames = {{
    {"MainTexture", "MainCoordinate", "MainTexRot", "MainTiling", "MainOffset", "MainUSpeed", "MainVSpeed",
     "MainUDistorted", "MainUDistortIntensity", "MainVDistorted", "MainVDistortedIntensity",
     "MainTexAlphaChannel"},
    {"MaskTexture", "MaskCoordinate", "MaskTexRot", "MaskTiling", "MaskOffset", "MaskUSpeed", "MaskVSpeed",
     "MaskUDistorted", "MaskUDistortIntensity", "MaskVDistorted", "MaskVDistortIntensity", "MaskTexChannel"},
    {"AddTexture", "AddCoordinate", "AddTexRot", "AddTiling", "AddOffset", "AddUSpeed", "AddVSpeed",
     "AddUDistorted", "AddUDistortIntensity", "AddVDistorted", "AddVDistortIntensity", "AddTexAlphaChannel"},
    {"AddMaskTexture", "AddMaskCoordinate", "AddMaskTexRot", "AddMaskTiling", "AddMaskOffset", "AddMaskUSpeed",
     "AddMaskVSpeed", "AddMaskUDistorted", "AddMaskUDistortIntensity", "AddMaskVDistorted",
     "AddMaskVDistortIntensity", "AddMaskTexChannel"},
    {"DissolveTexture", "DissolveCoordinate", "DissolveTexRot", "DissolveTiling", "DissolveOffset",
     "DissolveUSpeed", "DissolveVSpeed", "DissolveUDistorted", "DissolveUDistortIntensity", "DissolveVDistorted",
     "DissolveVDistortIntensity", "DissolveTexChannel"},
    {"DissolveMaskTexture", "DissolveMaskCoordinate", "DissolveMaskTexRot", "DissolveMaskTiling",
     "DissolveMaskOffset", "DissolveMaskUSpeed", "DissolveMaskVSpeed", "DissolveMaskUDistorted",
     "DissolveMaskUDistortIntensity", "DissolveMaskVDistorted", "DissolveMaskVDistortIntensity",
     "DissolveMaskTexChannel"},
    {"DistortTexture",
     "DistortCoordinate",
     "DistortTexRot",
     "DistortTiling",
     "DistortOffset",
     "DistortUSpeed",
     "DistortVSpeed",
     {},
     "DistortIntensity",
     {},
     {},
     "DistortTexChannel"},
}};

std::array<FX::Layer, FX::kLayerCount> FX::DefaultLayers() {
    std::array<Layer, kLayerCount> defaults{};
    // The main and add layers start on alpha; the others keep the channel a new Layer has.
    defaults[kMain].channel = defaults[kAdd].channel = Channel::A;
    return defaults;
}

Vector4 FX::Rotate2d(float radians) {
    const float cos = std::cos(radians), sin = std::sin(radians);
    // The rotation matrix row by row: 0 gives (1, 0, 0, 1), and a quarter turn gives about (0, -1,
    // 1, 0).
    return {cos, -sin, sin, cos};
}

// Packs the two blend modes into one number: 1 and 2 give 1 + 64 * 2 = 129. Different pairs stay
// distinct as long as the first mode is below 64. No other setting counts in it.
std::uint32_t FX::Variant() const {
    return static_cast<std::uint32_t>(EffectInternalBlendMode) +
           64 * static_cast<std::uint32_t>(EffectUIBlendMode);
}

void FX::OnEnable() {
    MaterialEffect::OnEnable();
    m_graphic = GetGraphic();
    m_baseMaterial = m_graphic ? m_graphic->GetMaterial() : nullptr;
    // Without a stencil, the maskable material is the graphic's own.
    m_maskableMaterial = m_baseMaterial;
    // Each enable starts the effect's clock again from 0.
    m_startTime = static_cast<float>(Time::Now());
}

void FX::OnDisable() {
    // Forgetting the material here makes OnFrame ask for it again after the next enable.
    m_effectMaterial = {};
    MaterialEffect::OnDisable();
}

void FX::OnFrame() {
    const auto now = static_cast<float>(Time::Now());
    // Taken before the restart at the end, so the frame that passes the limit still writes its
    // full time. With a limit of 10, a frame at 10.02 writes 10.02, and the next one counts on
    // from 0.
    m_time = now - m_startTime;
    if (m_graphic) {
        // The graphic may have had no material at enable, so both handles are filled in later if
        // they are still empty.
        if (!m_baseMaterial) m_baseMaterial = m_graphic->GetMaterial();
        if (!m_maskableMaterial) m_maskableMaterial = m_baseMaterial;
        if (!m_effectMaterial) {
            // Runs only while there is no effect material, not in each frame.
            ModifyMaterial(IsMaskingGraphic ? m_maskableMaterial : m_baseMaterial);
            m_effectMaterial = EffectMaterial();
        }
    }
    if (m_effectMaterial) {
        m_effectMaterial->SetFloat("_LoopTime", m_time);
        // Keywords and values are written again in every frame with a material, without comparing,
        // so a field changed by a script or an animation shows in the next frame.
        SetKeywords(*m_effectMaterial);
        SetVariables(*m_effectMaterial);
    }
    if (m_time > loopTimeLimit) m_startTime = now;
}

void FX::ModifyMaterial(Material& newMaterial, Graphic&) {
    // The shader is set first, so that keywords and values go to a material that already has it.
    // Without one in the field, the material keeps its own.
    if (shader.shader) newMaterial.SetShader(shader.shader);
    SetKeywords(newMaterial);
    SetVariables(newMaterial);
}

void FX::SetKeywords(Material& material) const {
    // Switches are written whether on or off; writing only those that are on would leave earlier
    // ones standing.
    material.SetKeyword("UI_ALPHACLIP", UseUIAlphaClip);
    material.SetKeyword("DISABLE_UI", DisableUI);
    SetBlendKeywords(material, EffectInternalBlendMode, "EFFECT_ADD", "EFFECT_MULTIPLY");
    SetBlendKeywords(material, EffectUIBlendMode, "UI_ADD", "UI_MULTIPLY");
    material.SetKeyword("ENABLE_ADD_MOUDLE", EnableAddMoudle);
    material.SetKeyword("ENABLE_DISSOLVE_MOUDLE", EnableDissolveMoudle);
    material.SetKeyword("ENABLE_DISTORT_MOUDLE", EnableDistortMoudle);
    for (int layer = 0; layer < kLayerCount; ++layer)
        material.SetKeyword(kPolarKeywords[layer], layers[layer].coordinate == Coordinate::Polar);
    material.SetKeyword("COLOR_MIXING", EnableColorMixing);
}

void FX::SetVariables(Material& material) const {
    // With clipping off the material keeps its last cutoff, while "UI_ALPHACLIP" is already off.
    if (UseUIAlphaClip) material.SetFloat("_Cutoff", Cutoff);
    // Any mode other than Default and Normal ends in the last pair, (1, 1).
    const auto [source, target] = UiBlendMode == UIBlendMode::Default  ? std::pair(1, 10)
                                  : UiBlendMode == UIBlendMode::Normal ? std::pair(5, 10)
                                                                       : std::pair(1, 1);
    material.SetFloat("_SrcBlend", static_cast<float>(source));
    material.SetFloat("_DstBlend", static_cast<float>(target));
    material.SetFloat("_ColorMask", static_cast<float>(ColorMask));
    material.SetColor("_EColor", Color);

    // Passes false for the distortion flag, so it suits every layer but kDistort, which is written
    // by its own call below.
    const auto write = [&](int layer) { WriteLayer(material, layers[layer], kLayerProperties[layer], false); };
    write(kMain);
    write(kMask);
    // The values of a disabled part are not written and may be out of date in the material. Once
    // the part is switched on, the same pass that sets its keyword writes them all.
    if (EnableAddMoudle) {
        material.SetColor("_EAddColor", AddColor);
        write(kAdd);
        write(kAddMask);
    }
    if (EnableDissolveMoudle) {
        material.SetColor("_DissolveColor", DissolveColor);
        write(kDissolve);
        write(kDissolveMask);
        material.SetVector("_DissolveAmountParams", {DissolveAmount, DissolveWidth, DissolveSoftness, 0});
    }
    if (EnableDistortMoudle) WriteLayer(material, layers[kDistort], kLayerProperties[kDistort], true);
    if (EnableColorMixing) material.SetFloat("_Luminance", Luminance);
}

void FX::Describe(Fields& fields) {
    MaterialEffect::Describe(fields);
    fields("shader", shader);
    fields("UseUIAlphaClip", UseUIAlphaClip);
    fields("Cutoff", Cutoff);
    fields("ColorMask", ColorMask);
    fields("IsMaskingGraphic", IsMaskingGraphic);
    fields("DisableUI", DisableUI);
    fields("UiBlendMode", UiBlendMode);
    fields("EffectInternalBlendMode", EffectInternalBlendMode);
    fields("EffectUIBlendMode", EffectUIBlendMode);
    fields("Color", Color);
    fields("EnableAddMoudle", EnableAddMoudle);
    fields("AddColor", AddColor);
    fields("EnableDissolveMoudle", EnableDissolveMoudle);
    fields("DissolveColor", DissolveColor);
    fields("DissolveAmount", DissolveAmount);
    fields("DissolveWidth", DissolveWidth);
    fields("DissolveSoftness", DissolveSoftness);
    fields("EnableDistortMoudle", EnableDistortMoudle);
    fields("EnableColorMixing", EnableColorMixing);
    fields("Luminance", Luminance);
    // The keys come from kLayerNames, so a layer's fields are found by these strings and not by
    // member names.
    for (int index = 0; index < kLayerCount; ++index) {
        Layer& layer = layers[index];
        const LayerNames& names = kLayerNames[index];
        fields(names.texture, layer.texture);
        fields(names.coordinate, layer.coordinate);
        fields(names.rotation, layer.rotation);
        fields(names.tiling, layer.tiling);
        fields(names.offset, layer.offset);
        fields(names.uSpeed, layer.uSpeed);
        fields(names.vSpeed, layer.vSpeed);
        // Skipped for the distortion layer, which has no names for its two switches and its
        // vertical intensity; its horizontal intensity goes under "DistortIntensity".
        if (!names.uDistorted.empty()) fields(names.uDistorted, layer.uDistorted);
        fields(names.uIntensity, layer.uIntensity);
        if (!names.vDistorted.empty()) fields(names.vDistorted, layer.vDistorted);
        if (!names.vIntensity.empty()) fields(names.vIntensity, layer.vIntensity);
        fields(names.channel, layer.channel);
    }
}

}  // namespace gamehost
