/*
 * Compares the animatable fields with a snapshot of their last written state and sends just the
 * differences to the image's material. OnCreate checks the material and takes the first snapshot;
 * OnLateFrame does the comparing through four small helpers, one for each shape of value, and
 * renews the snapshot at the end. A new value needs a field in ImageMatValues, a helper call in
 * OnLateFrame and a line in Describe.
 */
#include "host/ui/materials/ImageMatCtrler.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "host/core/Log.h"

namespace gamehost {
namespace {

// A missing image, material or shader each ends in false, so the caller needs no checks of its
// own. The name may stand anywhere in the shader's name.
bool CarriesEffectMaterial(const Image* image) {
    const Material* material = image ? image->AssignedMaterial().Get() : nullptr;
    const Shader* shader = material ? material->GetShader().Get() : nullptr;
    return shader && shader->Name().find("Omnipotent") != std::string::npos;
}

}  // namespace

void ImageMatCtrler::OnCreate() {
    mImg = GetComponent<Image>();
    if (!CarriesEffectMaterial(mImg.Get())) {
        // The message says that the object must be an Image using a material with the Omnipotent
        // shader.
        Log::Error("挂载ImageMatCtrler的物体必须是一个使用Omnipotent shader材质球的Image");
        DestroyNow();
        return;
    }
    // Copies only the ImageMatValues part of the component. The starting values thus count as
    // written already, and the material keeps its own until a field changes.
    m_last = *this;
}

void ImageMatCtrler::OnLateFrame() {
    const Handle<Material> material = mImg ? mImg->AssignedMaterial() : nullptr;
    // Leaves the snapshot alone, so changes made while there is no material are written once there
    // is one.
    if (!material) return;
    using V = ImageMatValues;
    // A reference to the live fields, not a copy.
    const V& now = *this;
    bool wrote = false;
    // Pointers to members let one helper read the same field from both the live values and the
    // snapshot. Tiling fills x and y, offset z and w: (2, 1) and (0.5, 0) are written as (2, 1,
    // 0.5, 0).
    const auto scaleOffset = [&](Vector2 V::* tiling, Vector2 V::* offset, std::string_view name) {
        if (now.*tiling == m_last.*tiling && now.*offset == m_last.*offset) return;
        material->SetVector(name, {now.*tiling, now.*offset});
        wrote = true;
    };
    // Also for the two numbers of a speed or a strength: a change of either writes both.
    const auto pair = [&](Vector2 V::* value, std::string_view x, std::string_view y) {
        if (now.*value == m_last.*value) return;
        material->SetFloat(x, (now.*value).x);
        material->SetFloat(y, (now.*value).y);
        wrote = true;
    };
    const auto color = [&](Color V::* value, std::string_view name) {
        if (now.*value == m_last.*value) return;
        material->SetColor(name, now.*value);
        wrote = true;
    };
    const auto number = [&](float V::* value, std::string_view name) {
        if (now.*value == m_last.*value) return;
        material->SetFloat(name, now.*value);
        wrote = true;
    };

    // The names mix spellings such as "_Uspeed" and "_USpeed_diffusem". They are passed on letter
    // for letter, so evening them out would name different properties.
    scaleOffset(&V::DiffuseTiling, &V::DiffuseOffset, "_Diffuse_ST");
    pair(&V::DiffuseUVSpeed, "_Uspeed", "_Vspeed");
    color(&V::DiffuseColor, "_Color");
    number(&V::DiffuseBrightness, "_Brightness");
    scaleOffset(&V::DiffuseMaskTiling, &V::DiffuseMaskOffset, "_DiffuseMaskTex_ST");
    pair(&V::DiffuseMaskUVSpeed, "_USpeed_diffusem", "_VSpeed_diffusem");
    scaleOffset(&V::SecondTiling, &V::SecondOffset, "_SecondLayerTex_ST");
    pair(&V::SecondUVSpeed, "_Uspeed_second", "_Vspeed_second");
    color(&V::SecondColor, "_SecondLayerColor");
    number(&V::SecondBrightness, "_SecondLayerBrightness");
    scaleOffset(&V::SecondMaskTiling, &V::SecondMaskOffset, "_SecondLayerMaskTex_ST");
    pair(&V::SecondMaskUVSpeed, "_Uspeed_secondm", "_Vspeed_secondm");
    scaleOffset(&V::DissolveTiling, &V::DissolveOffset, "_DissolveTex_ST");
    number(&V::Dissolve, "_Dissolve");
    color(&V::DissolveColor, "_DissolveColor");
    number(&V::DissolveSize, "_DissolveSize");
    number(&V::DissolveBrightness, "_DissolveBrightness");
    scaleOffset(&V::DissolveMaskTiling, &V::DissolveMaskOffset, "_DissolveMaskTex_ST");
    scaleOffset(&V::DistortTiling, &V::DistortOffset, "_DistortTex_ST");
    pair(&V::DistortUVSpeed, "_USpeed_distort", "_VSpeed_distort");
    pair(&V::DistortStrength, "_ForceX", "_ForceY");
    scaleOffset(&V::DistortMaskTiling, &V::DistortMaskOffset, "_DistortMaskTex_ST");

    // Waits until all the comparisons are done: an earlier copy would hide the changes not yet
    // looked at. If nothing was written, both sides are already equal.
    if (wrote) m_last = now;
}

void ImageMatCtrler::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("DiffuseTiling", DiffuseTiling);
    fields("DiffuseOffset", DiffuseOffset);
    fields("DiffuseUVSpeed", DiffuseUVSpeed);
    fields("DiffuseColor", DiffuseColor);
    fields("DiffuseBrightness", DiffuseBrightness);
    fields("DiffuseMaskTiling", DiffuseMaskTiling);
    fields("DiffuseMaskOffset", DiffuseMaskOffset);
    fields("DiffuseMaskUVSpeed", DiffuseMaskUVSpeed);
    fields("SecondTiling", SecondTiling);
    fields("SecondOffset", SecondOffset);
    fields("SecondUVSpeed", SecondUVSpeed);
    fields("SecondColor", SecondColor);
    fields("SecondBrightness", SecondBrightness);
    fields("SecondMaskTiling", SecondMaskTiling);
    fields("SecondMaskOffset", SecondMaskOffset);
    fields("SecondMaskUVSpeed", SecondMaskUVSpeed);
    fields("DissolveTiling", DissolveTiling);
    fields("DissolveOffset", DissolveOffset);
    fields("Dissolve", Dissolve);
    fields("DissolveColor", DissolveColor);
    fields("DissolveSize", DissolveSize);
    fields("DissolveBrightness", DissolveBrightness);
    fields("DissolveMaskTiling", DissolveMaskTiling);
    fields("DissolveMaskOffset", DissolveMaskOffset);
    fields("DistortTiling", DistortTiling);
    fields("DistortOffset", DistortOffset);
    fields("DistortUVSpeed", DistortUVSpeed);
    fields("DistortStrength", DistortStrength);
    fields("DistortMaskTiling", DistortMaskTiling);
    fields("DistortMaskOffset", DistortMaskOffset);
}

}  // namespace gamehost
