#pragma once

#include "engine/physics/SolidCollider.h"

namespace gamehost {

class CapsuleCollider final : public SolidCollider {
public:
    enum class Axis { X, Y, Z };

    float Radius = 0.5f;
    /// From tip to tip; a capsule no higher than it is wide is a sphere.
    float Height = 2;
    Axis Direction = Axis::Y;

    Bounds GetBounds() const override;
    void Describe(Fields& fields) override;

private:
    struct Shape {
        int axis;
        float halfLength;
        float radius;
    };

    OptionalIntersection IntersectAligned(const Ray& ray) const override;
    Shape WorldShape() const;
};

}  // namespace gamehost
