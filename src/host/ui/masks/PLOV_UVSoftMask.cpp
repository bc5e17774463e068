#include "host/ui/masks/PLOV_UVSoftMask.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "host/ui/masks/MaskGeometry.h"

namespace gamehost {

void PLOV_UVSoftMask::RefreshRender(bool isEditMode) {
    m_mask = GetComponent<Image>();
    if (!m_mask) return;
    TakeInstance(*m_mask, isEditMode);
    const auto& sprite = m_mask->ActiveSprite();
    if (!sprite) return;
    uvRect = CornersOf(sprite->OuterUv());
    // Sprites are never packed tighter than their rectangle: the texture rectangle is the whole of it.
    uvScale = {1, 1, 0, 0};
    SetupMaterial(uvRect, uvScale);
}

void PLOV_UVSoftMask::SetupMaterial(Vector4 inUVRect, Vector4 inUvScale) {
    SetVectors(m_mask.Get(), inUVRect, "_UVScale", inUvScale);
}

void PLOV_UVSoftMask::OnDisable() {
    GiveBack(m_mask.Get());
}

}  // namespace gamehost
