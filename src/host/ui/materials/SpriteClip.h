#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class SpriteRenderer;

/// Sets the fill threshold "_Thrd" of the sprite renderer on its object through the renderer's property block,
/// so that its material is never copied. Reached by templates and animation tracks only.
class SpriteClip final : public Behaviour {
public:
    /// 1 from creation on.
    void SetFillAmount(float amount);

    void Describe(Fields& fields) override;
    /// An animation track has written `fillAmount`.
    void OnFieldsChanged() override;

protected:
    void OnCreate() override;

private:
    Handle<SpriteRenderer> m_SpriteRenderer;
    PropertyBlock m_MaterialPropertyBlock;
    float m_fillAmount = 1;
};

}  // namespace gamehost
