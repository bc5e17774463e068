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
    if (!m_copy || m_source != material) {
        m_copy = Asset::New<Material>(Shader::Find("UI/AlphaMasked"));
        m_copy->CopyPropertiesFrom(*material);
        m_source = material;
    }
    m_copy->SetTexture("_SoftMaskTex", mask->MaskTexture());
    return m_copy;
}

void AlphaMasked::OnDestroy() {
    if (const auto copy = std::exchange(m_copy, {})) copy->DestroyNow();
}

}  // namespace gamehost
