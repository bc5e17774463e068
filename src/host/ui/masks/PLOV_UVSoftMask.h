#pragma once

#include "host/ui/masks/MaskMaterialOwner.h"

namespace gamehost {

class Image;

/// Fades the image on its object through an alpha mask in its own texture coordinates: its material gets
/// "_UVRect", the outer texture coordinates of its sprite, and "_UVScale", how much of the sprite's rectangle its
/// texture rectangle fills.
class PLOV_UVSoftMask final : public MaskMaterialOwner {
public:
    Vector4 uvRect{};
    Vector4 uvScale{};

    /// Also at enable. Stops where the image or its sprite is missing.
    void RefreshRender(bool isEditMode);
    void SetupMaterial(Vector4 inUVRect, Vector4 inUvScale);

protected:
    void OnEnable() override { RefreshRender(false); }
    void OnDisable() override;

private:
    Handle<Image> m_mask;
};

}  // namespace gamehost
