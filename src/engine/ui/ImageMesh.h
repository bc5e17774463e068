#pragma once

#include "engine/ui/Image.h"

namespace gamehost {

/// Adds the shapes of an image to a mesh: the part `uv` of a texture, shown over `rect`.
struct ImageMesh {
    Geometry& mesh;
    Rect rect;
    Rect uv;
    Color32 color;

    /// `border` is in units, and `innerUv` lies inside it. Along an axis on which `tile` is 0 the middle
    /// stretches.
    void AddSlices(Vector4 border, const Rect& innerUv, Vector2 tile, bool withCenter) const;
    void AddLinearFill(FillOrigin origin, float amount) const;
    void AddRadialFill(FillOrigin origin, float amount, bool clockwise) const;
};

}  // namespace gamehost
