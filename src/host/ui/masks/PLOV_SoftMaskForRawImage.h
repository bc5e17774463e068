#pragma once

#include "host/ui/masks/MaskMaterialOwner.h"

namespace gamehost {

class RawImage;
class RectTransform;

/// `PLOV_SoftMask` for a raw image: "_UVRect" is the whole texture, (0, 0, 1, 1).
class PLOV_SoftMaskForRawImage final : public MaskMaterialOwner {
public:
    Handle<RawImage> bg;
    Vector4 st{};

    /// Also at enable. Stops where the raw image or `bg` is missing.
    void RefreshRender(bool isEditMode);
    /// Works `st` out and hands both vectors to the material.
    void Calcute();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { RefreshRender(false); }
    void OnDisable() override;

private:
    Handle<RawImage> m_mask;
    Handle<RectTransform> m_rect;
    Handle<RectTransform> m_bgRect;
};

}  // namespace gamehost
