#pragma once

#include <map>

#include "engine/physics/Intersections.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// A shape that rays can hit while it is enabled. It follows its transform at once, and lies on its object's
/// layer.
class Collider : public Behaviour {
public:
    /// By instance id.
    static const std::map<int, Collider*>& Enabled() { return s_enabled; }

    /// Whether a ray cast may choose to pass through it.
    bool IsTrigger = false;

    /// Both in world space.
    virtual OptionalIntersection Intersect(const Ray& ray) const = 0;
    virtual Bounds GetBounds() const = 0;

    void Describe(Fields& fields) override;

protected:
    /// The world bounds of a box with that centre and half size in the space of `toWorld`.
    static Bounds BoundsAround(const Matrix4& toWorld, Vector3 center, Vector3 halfSize);

private:
    void OnEnable() override { s_enabled.emplace(InstanceId(), this); }
    void OnDisable() override { s_enabled.erase(InstanceId()); }

    static inline std::map<int, Collider*> s_enabled;
};

}  // namespace gamehost
