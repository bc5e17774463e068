/*
 * Manages the swap between a graphic's own material, the template, and an instance that belongs to
 * the mask. TakeInstance remembers the template, builds the instance and assigns it; SetVectors
 * then writes to whatever the graphic carries, so it has to follow. GiveBack undoes the swap.
 */
#include "host/ui/masks/MaskMaterialOwner.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace gamehost {

Handle<Material> MaskMaterialOwner::Mat() {
    if (!m_material && m_shader.shader) m_material = Asset::New<Material>(m_shader.shader);
    return m_material;
}

void MaskMaterialOwner::SetMat(const Handle<Material>& value) {
    if (!value) return DestroyInstance();
    // The value may be the instance itself: read it before it goes.
    Handle<Shader> shader = value->GetShader();
    const Handle<Texture> alphaMask = value->GetTexture("_AlphaMaskTex");
    DestroyInstance();
    m_material = Asset::New<Material>(shader);
    if (alphaMask) m_material->SetTexture("_AlphaMaskTex", alphaMask);
    // Kept so that Mat can make an instance again after this one is destroyed.
    m_shader.shader = std::move(shader);
}

void MaskMaterialOwner::TakeInstance(Graphic& graphic, bool isEditMode) {
    const Handle<Material>& carried = graphic.AssignedMaterial();
    // On a repeated call the graphic still carries the instance, which must not replace the
    // template.
    if (carried && carried != m_material) m_templateMaterial = carried;
    if (isEditMode) DestroyInstance();
    if (m_templateMaterial) SetMat(m_templateMaterial);
    graphic.SetMaterial(Mat());
}

void MaskMaterialOwner::SetVectors(const Graphic* graphic, Vector4 uvRect, std::string_view name, Vector4 value) {
    if (!graphic || !graphic->AssignedMaterial()) return;
    graphic->AssignedMaterial()->SetVector("_UVRect", uvRect);
    graphic->AssignedMaterial()->SetVector(name, value);
}

void MaskMaterialOwner::GiveBack(Graphic* graphic) {
    // The graphic lets go of the instance before it is destroyed.
    if (graphic) graphic->SetMaterial(m_templateMaterial);
    DestroyInstance();
}

void MaskMaterialOwner::DestroyInstance() {
    // The member is cleared first, so a second call finds nothing to destroy.
    if (const auto instance = std::exchange(m_material, {})) instance->DestroyNow();
}

void MaskMaterialOwner::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("m_shader", m_shader);
}

}  // namespace gamehost
