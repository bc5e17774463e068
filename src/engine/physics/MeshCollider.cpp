#include "engine/physics/MeshCollider.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace gamehost {
namespace {

bool MayTouch(const Ray& ray, Bounds bounds) {
    // A little more, so that rounding never hides a triangle on the very edge.
    bounds.size += 1e-3f * (1 + glm::length(bounds.size));
    return bounds.Contains(ray.origin) ||
           IntersectBox({ray.origin - bounds.center, ray.direction}, bounds.size / 2.0f);
}

}  // namespace

OptionalIntersection MeshCollider::Intersect(const Ray& ray) const {
    const gamehost::Mesh* mesh = Shape();
    if (!mesh || !MayTouch(ray, GetBounds())) return std::nullopt;

    // The corners go into the world rather than the ray out of it: a mesh scaled flat has no way back.
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    const Geometry& geometry = mesh->GetGeometry();
    const auto corner = [&](int index) -> Vector3 {
        return toWorld * Vector4(geometry.Vertices()[geometry.Indices()[index]].position, 1);
    };
    OptionalIntersection nearest;
    for (int index = 0; index + 2 < geometry.IndexCount(); index += 3)
        nearest = Nearer(nearest, IntersectTriangle(ray, corner(index), corner(index + 1), corner(index + 2)));
    return nearest;
}

Bounds MeshCollider::GetBounds() const {
    const gamehost::Mesh* mesh = Shape();
    const Bounds local = mesh ? mesh->GetBounds() : Bounds();
    return BoundsAround(GetTransform().LocalToWorld(), local.center, local.size / 2.0f);
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Mesh", Mesh);
}

const Mesh* MeshCollider::Shape() const {
    if (Mesh) return Mesh.Get();
    const auto filter = GetComponent<MeshFilter>();
    return filter ? filter->Mesh.Get() : nullptr;
}

}  // namespace gamehost
