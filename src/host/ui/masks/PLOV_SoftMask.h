#pragma once

#include "host/ui/masks/MaskMaterialOwner.h"

namespace gamehost {

class Image;
class RectTransform;

/// Fades the image on its object through an alpha mask that covers the rectangle of `bg`: its material gets
/// "_UVRect", the outer texture coordinates of its sprite, and "_ST", its own rectangle within the unit square of
/// `bg`'s as scale x, scale y, offset x and offset y.
class PLOV_SoftMask final : public MaskMaterialOwner {
public:
    Handle<Image> bg;
    Vector4 uvRect{};
    Vector4 st{};

    /// Also at enable. Stops where the image, its sprite or `bg` is missing.
    void RefreshRender(bool isEditMode);
    /// Works `st` out from the corners of both rectangles.
    void Calcute();
    void SetupMaterial(Vector4 inUVRect, Vector4 inST);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { RefreshRender(false); }
    void OnDisable() override;

private:
    Handle<Image> m_mask;
    Handle<RectTransform> m_rect;
    Handle<RectTransform> m_bgRect;
};

}  // namespace gamehost
