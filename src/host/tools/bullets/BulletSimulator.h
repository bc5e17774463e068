#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Fires copies of `bulletTemplate` from `attacker` to `target` along two named curves of the scene's curve
/// container, and removes each when its flight and `inertia` are over.
class BulletSimulator : public Behaviour {
public:
    static inline Handle<BulletSimulator> m_Instance;
    static Handle<BulletSimulator> Instance() { return m_Instance; }

    void Fire();
    /// Shows or hides the attacker and the target.
    void TogglePoints();

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

    Handle<Transform> attacker;
    Handle<Transform> target;
    Handle<SceneObject> bulletTemplate;
    std::string moveCurve;
    std::string offsetCurve;
    bool revert = false;
    float duration = 1;
    float inertia = 0;
    float offset = 1;
    float damp = 100000;
    // Kept for the scenes that set them; the flight does not use them.
    Vector3 startOffset{};
    bool autoDir = true;
    bool debugTrace = false;

private:
    void OnCreate() override { m_Instance = this; }
    Routine Fly();
};

}  // namespace gamehost
