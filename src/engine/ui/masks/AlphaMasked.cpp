#include "engine/ui/masks/AlphaMasked.h"

#include "engine/render/Material.h"
#include "engine/ui/masks/AlphaMask.h"

namespace gamehost {

AlphaMask* AlphaMasked::Mask() const {
    for (const SceneObject* object = Owner().Parent(); object; object = object->Parent())
        if (auto* mask = FindRunning<AlphaMask>(*object)) return mask;
    return nullptr;
}

Handle<Material> AlphaMasked::ModifyMaterial(const Handle<Material>& material) {
    const AlphaMask* mask = Mask();
    if (!mask || !material) return material;
    // The graphic keeps its own shader, whose ClipAlpha() then reads the mask; so outlines and effects stay. The
    // values are copied at each rebuild, since a modifier before this one may have changed them in place.
    if (!m_copy || m_copy->GetShader() != material->GetShader()) {
        if (m_copy) m_copy->DestroyNow();
        m_copy = Asset::New<Material>(material->GetShader());
    }
    m_copy->CopyPropertiesFrom(*material);
    m_copy->EnableKeyword("SOFT_MASKED");
    m_copy->SetTexture("_SoftMaskTex", mask->MaskTexture());
    return m_copy;
}

void AlphaMasked::OnDestroy() {
    if (const auto copy = std::exchange(m_copy, {})) copy->DestroyNow();
}

}  // namespace gamehost
