/*
 * Refreshes an image's soft mask in a fixed order: find the rectangles, swap in the mask's
 * material, then work out the vectors and write them to that material, which the swap would
 * otherwise replace.
 */
#include "host/ui/masks/PLOV_SoftMask.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "host/ui/masks/MaskGeometry.h"

namespace gamehost {

void PLOV_SoftMask::RefreshRender(bool isEditMode) {
    m_mask = GetComponent<Image>();
    if (!m_mask) return;
    m_rect = &m_mask->GetRectTransform();
    m_bgRect = bg ? &bg->GetRectTransform() : nullptr;
    TakeInstance(*m_mask, isEditMode);
    const auto& sprite = m_mask->ActiveSprite();
    if (!sprite) return;
    uvRect = CornersOf(sprite->OuterUv());
    Calcute();
    SetupMaterial(uvRect, st);
}

void PLOV_SoftMask::Calcute() {
    // A mask from 25 to 75 on both axes over a bg from 0 to 100 gets scale 0.5 and offset 0.25.
    if (m_rect && m_bgRect) st = PlaceWithin(*m_rect, *m_bgRect);
}

void PLOV_SoftMask::SetupMaterial(Vector4 inUVRect, Vector4 inST) {
    SetVectors(m_mask.Get(), inUVRect, "_ST", inST);
}

void PLOV_SoftMask::OnDisable() {
    GiveBack(m_mask.Get());
}

void PLOV_SoftMask::Describe(Fields& fields) {
    MaskMaterialOwner::Describe(fields);
    fields("bg", bg);
}

}  // namespace gamehost
