#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Orders the particle systems at and below its object by their names: "Glow+3" draws three above the sorting
/// group of `baseOrderObj`, and "Smoke-2" two below. It does so shortly after each time it is enabled.
class PivotOrderUILayer final : public Behaviour {
public:
    Handle<SceneObject> baseOrderObj;

    void RefreshTranform(const Transform& transform) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { m_delay = StartRoutine(RefreshSoon()); }
    void OnDisable() override { m_delay.Stop(); }

    Routine RefreshSoon();

    int m_baseOrderValue = 0;
    RoutineHandle m_delay;
};

}  // namespace gamehost
