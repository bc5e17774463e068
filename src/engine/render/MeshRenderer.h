#pragma once

#include "engine/render/Renderer.h"

namespace gamehost {

/// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer final : public Renderer {
private:
    void Shape(DrawItem& item, const Camera* camera) override;
};

}  // namespace gamehost
