#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/ui/GraphicModifier.h"

namespace gamehost {

/// Shows the graphics below its object only where the graphic on its object is opaque, and fades them with its
/// alpha; there is no stencil. Before each drawing the graphic is drawn into a pooled render texture of the
/// screen's size, and each graphic below gets an `AlphaMasked` that multiplies its alpha by that texture at its
/// pixels. The graphic itself shows only with `ShowMaskGraphic`.
class AlphaMask final : public GraphicModifier {
public:
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { SetField(m_showMaskGraphic, show); }
    /// Taken while it is enabled.
    const Handle<RenderTexture>& MaskTexture() const { return m_texture; }

    /// Gives the graphics below an `AlphaMasked` where they lack one.
    void AdoptGraphicsBelow();

    Handle<Material> ModifyMaterial(const Handle<Material>& material) override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Before each drawing, for every enabled mask.
    static void DrawAll();
    void Draw();
    void TakeTexture();
    void RefreshGraphicsBelow() const;

    bool m_showMaskGraphic = false;
    Handle<RenderTexture> m_texture;
    Handle<Material> m_hiddenSource;
    Handle<Material> m_hidden;
    int m_adoptedAt = -1;
};

}  // namespace gamehost
