#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace gamehost {

class Sprite;

enum class ImageType {
    Simple,
    Sliced,  ///< The sprite's border keeps its size, and the rest stretches.
    Tiled,   ///< The border keeps its size, and the rest repeats from the bottom left.
    Filled,  ///< Only `FillAmount` of it shows.
};

enum class FillMethod { Linear, Radial };
/// The edge at which a fill begins.
enum class FillOrigin { Left, Top, Right, Bottom };

/// Shows a sprite or, without one, a plain rectangle.
class Image : public Graphic, public LayoutSource {
public:
    const Handle<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(const Handle<Sprite>& sprite) { SetField(m_sprite, sprite); }
    /// Shown in place of the sprite while it is set.
    const Handle<Sprite>& OverrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(const Handle<Sprite>& sprite) { SetField(m_overrideSprite, sprite); }
    const Handle<Sprite>& ActiveSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }

    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { SetField(m_type, type); }
    /// Simple and filled images.
    bool PreservesAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { SetField(m_preserveAspect, preserve); }
    /// Sliced and tiled images.
    bool FillsCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { SetField(m_fillCenter, fill); }

    float FillAmount() const { return m_fillAmount; }
    /// Clamped to 0 to 1.
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { SetField(m_fillMethod, method); }
    FillOrigin GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { SetField(m_fillOrigin, origin); }
    bool FillsClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { SetField(m_fillClockwise, clockwise); }

    /// The sprite's pixels to a unit of the canvas: 1 for a sprite of 100 pixels per unit.
    float PixelsPerUnit() const;
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    Handle<Texture> MainTexture() const override;
    LayoutSizes Measure(Axis axis) override;
    void Describe(Fields& fields) override;

protected:
    void PopulateMesh(Geometry& mesh) override;

private:
    Vector2 NativeSize() const;
    Rect DrawnRect() const;

    Handle<Sprite> m_sprite;
    Handle<Sprite> m_overrideSprite;
    ImageType m_type = ImageType::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    float m_fillAmount = 1;
    FillMethod m_fillMethod = FillMethod::Linear;
    FillOrigin m_fillOrigin = FillOrigin::Left;
    bool m_fillClockwise = true;
};

}  // namespace gamehost
