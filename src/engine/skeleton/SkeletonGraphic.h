#pragma once

#include "engine/skeleton/SkeletonFace.h"
#include "engine/ui/Graphic.h"

namespace gamehost {

/// Shows an animated skeleton on a canvas, a unit of the skeleton to a unit of the canvas, from the rectangle's
/// pivot. It advances with the game time while it runs. The slots are drawn with the texture of the first that
/// shows a picture.
class SkeletonGraphic : public SkeletonFace<Graphic, SkeletonGraphic> {
public:
    Handle<Texture> MainTexture() const override;
    void OnFrame() override;

protected:
    void PopulateMesh(Geometry& mesh) override;
    void OnSkeletonChanged() override;

private:
    SkeletonMesh m_mesh;
};

}  // namespace gamehost
