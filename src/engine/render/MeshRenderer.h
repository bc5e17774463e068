#pragma once

#include "engine/render/Renderer.h"

namespace gamehost {

/// For a component that makes its own geometry and has the mesh renderer of its object draw it.
class ShapeSource {
public:
    /// As `Renderer::Shape`.
    virtual void Shape(DrawItem& item) = 0;

protected:
    ~ShapeSource() = default;
};

/// Draws the mesh of its object's `MeshFilter` or, without one, what a `ShapeSource` there gives it.
class MeshRenderer final : public Renderer {
private:
    void Shape(DrawItem& item, const Camera* camera) override;
};

}  // namespace gamehost
