/*
 * A box whose half size in world units feeds both the ray test and the bounds, so that the two
 * agree.
 */
#pragma once

#include "engine/physics/SolidCollider.h"

namespace gamehost {

class BoxCollider final : public SolidCollider {
public:
    Vector3 Size{1};

    Bounds GetBounds() const override { return AlignedBounds(HalfSize(), 0); }
    void Describe(Fields& fields) override;

private:
    OptionalIntersection IntersectAligned(const Ray& ray) const override { return IntersectBox(ray, HalfSize()); }
    // A negative size counts like its positive.
    Vector3 HalfSize() const { return glm::abs(Size) * Scale() / 2.0f; }
};

}  // namespace gamehost
