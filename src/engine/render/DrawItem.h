#pragma once

#include "engine/core/Math.h"

namespace gamehost {

class Geometry;
class Material;
class PropertyBlock;
class Texture;

/// One draw call. What it points to must stay as it is until the drawing ends; without geometry or a material it
/// draws nothing.
struct DrawItem {
    static constexpr int kAll = -1;

    const Geometry* geometry = nullptr;
    int firstIndex = 0;
    int indexCount = kAll;
    /// From the geometry's space to the world, or to screen pixels in the overlay.
    Matrix4 model{1};

    const Material* material = nullptr;
    int pass = kAll;
    /// Takes the place of the material's "_MainTex".
    Texture* texture = nullptr;
    /// Goes before the material's values.
    const PropertyBlock* properties = nullptr;

    /// In the geometry's space. It holds for shaders that call `ClipAlpha`, as "UI/Default" does.
    std::optional<Rect> clip;
    /// How far inside the clip rectangle the picture fades, along x and y.
    Vector2 clipSoftness{};

    /// It draws its whole geometry, with no clip and no values of its own, and may share a draw call with the
    /// neighbours that are drawn alike: their vertices are then placed by their models into one geometry, which
    /// shaders see as in the world.
    bool joinable = false;
    /// Of the geometry, as the queue took the item: joining reads the geometry again only when this has changed.
    std::uint64_t geometryVersion = 0;
};

}  // namespace gamehost
