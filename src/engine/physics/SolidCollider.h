#pragma once

#include "engine/physics/Collider.h"

namespace gamehost {

/// A simple shape around `Center`. It turns and grows with its transform but keeps its kind: under an uneven
/// scale, a radius follows the largest factor. A ray that starts inside does not hit it.
class SolidCollider : public Collider {
public:
    Vector3 Center{};

    OptionalIntersection Intersect(const Ray& ray) const final;
    void Describe(Fields& fields) override;

protected:
    /// The ray is given from the centre, along the object's axes, in world units.
    virtual OptionalIntersection IntersectAligned(const Ray& ray) const = 0;

    /// Never negative.
    Vector3 Scale() const;
    /// Around a box with that half size in world units, grown by `margin` on every side.
    Bounds AlignedBounds(Vector3 halfSize, float margin) const;
};

}  // namespace gamehost
