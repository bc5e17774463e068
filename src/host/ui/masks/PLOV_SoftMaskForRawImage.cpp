/*
 * Gives a raw image its mask material at enable and its template back at disable, with Calcute
 * both working out and writing the vectors.
 */
#include "host/ui/masks/PLOV_SoftMaskForRawImage.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RawImage.h"
#include "host/ui/masks/MaskGeometry.h"

namespace gamehost {

void PLOV_SoftMaskForRawImage::RefreshRender(bool isEditMode) {
    m_mask = GetComponent<RawImage>();
    if (!m_mask) return;
    m_rect = &m_mask->GetRectTransform();
    m_bgRect = bg ? &bg->GetRectTransform() : nullptr;
    TakeInstance(*m_mask, isEditMode);
    Calcute();
}

void PLOV_SoftMaskForRawImage::Calcute() {
    // Needs the handles from RefreshRender. After that, Calcute alone brings the material up to
    // date when a rectangle moves.
    if (!m_rect || !m_bgRect) return;
    st = PlaceWithin(*m_rect, *m_bgRect);
    SetVectors(m_mask.Get(), {0, 0, 1, 1}, "_ST", st);
}

void PLOV_SoftMaskForRawImage::OnDisable() {
    GiveBack(m_mask.Get());
}

void PLOV_SoftMaskForRawImage::Describe(Fields& fields) {
    MaskMaterialOwner::Describe(fields);
    fields("bg", bg);
}

}  // namespace gamehost
