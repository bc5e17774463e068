#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonFace.h"

namespace gamehost {

/// Shows an animated skeleton in the scene, a unit of the skeleton to a unit of the world, from the object's
/// origin. It advances with the game time while it runs. The slots are drawn with the texture of the first that
/// shows a picture: a skeleton's pictures share an atlas.
class SkeletonRenderer final : public SkeletonFace<Renderer, SkeletonRenderer> {
public:
    void OnFrame() override;

private:
    void Shape(DrawItem& item, const Camera* camera) override;

    SkeletonMesh m_mesh;
};

}  // namespace gamehost
