/*
 * A sphere whose world radius serves the ray test and the bounds alike.
 */
#pragma once

#include "engine/physics/SolidCollider.h"

namespace gamehost {

class SphereCollider final : public SolidCollider {
public:
    float Radius = 0.5f;

    // A box of no size, grown by the radius.
    Bounds GetBounds() const override { return AlignedBounds({}, WorldRadius()); }
    void Describe(Fields& fields) override;

private:
    OptionalIntersection IntersectAligned(const Ray& ray) const override;
    float WorldRadius() const;
};

}  // namespace gamehost
