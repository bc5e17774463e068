#pragma once

#include "engine/ui/GraphicModifier.h"

namespace gamehost {

class AlphaMask;

/// Multiplies the alpha of the graphic on its object by that of the nearest running `AlphaMask` above its object,
/// through a copy of its material with the keyword "SOFT_MASKED", which the shader's `ClipAlpha()` obeys. The mask
/// adds it; without a mask it does nothing.
class AlphaMasked final : public GraphicModifier {
public:
    /// Null without one.
    AlphaMask* Mask() const;

    Handle<Material> ModifyMaterial(const Handle<Material>& material) override;

protected:
    void OnDestroy() override;

private:
    Handle<Material> m_copy;
};

}  // namespace gamehost
