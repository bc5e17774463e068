/*
 * Keeps a fill amount and copies it into the sprite renderer's property block, at creation and
 * again whenever the fields change.
 */
#include "host/ui/materials/SpriteClip.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void SpriteClip::OnCreate() {
    m_SpriteRenderer = GetComponent<SpriteRenderer>();
    SetFillAmount(1);
}

void SpriteClip::SetFillAmount(float amount) {
    m_fillAmount = amount;
    if (!m_SpriteRenderer) return;
    // The renderer's other values stay as they are.
    m_MaterialPropertyBlock = m_SpriteRenderer->Properties;
    m_MaterialPropertyBlock.SetFloat("_Thrd", amount);
    m_SpriteRenderer->Properties = m_MaterialPropertyBlock;
}

// Before creation the renderer has not been looked up, and OnCreate sets the amount to 1 anyway.
void SpriteClip::OnFieldsChanged() {
    if (IsCreated()) SetFillAmount(m_fillAmount);
}

void SpriteClip::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("fillAmount", m_fillAmount);
}

}  // namespace gamehost
