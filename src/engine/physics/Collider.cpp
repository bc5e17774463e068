/*
 * Names the trigger flag to `Fields`, and finds the world bounds of a turned box.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void Collider::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("IsTrigger", IsTrigger);
}

Bounds Collider::BoundsAround(const Matrix4& toWorld, Vector3 center, Vector3 halfSize) {
    Vector3 reach{};
    // Each column is where one axis lands; half sizes of 0.5, turned 45 degrees about z, reach
    // 0.707 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(toWorld[axis]) * halfSize[axis]);
    return {toWorld * Vector4(center, 1), reach * 2.0f};
}

}  // namespace gamehost
