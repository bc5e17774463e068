#pragma once

#include "engine/physics/Collider.h"

namespace gamehost {

class Mesh;

/// The triangles of a mesh as it is now, hit from either side. A ray that meets its bounds tests them all, so give
/// a detailed model a coarser mesh here.
class MeshCollider final : public Collider {
public:
    /// While empty, the mesh of the object's mesh filter serves.
    Handle<gamehost::Mesh> Mesh;

    OptionalIntersection Intersect(const Ray& ray) const override;
    Bounds GetBounds() const override;
    void Describe(Fields& fields) override;

private:
    const gamehost::Mesh* Shape() const;
};

}  // namespace gamehost
