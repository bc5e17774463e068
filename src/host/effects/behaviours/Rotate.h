#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Turns its object in the world at a steady speed about each axis.
class Rotate final : public Behaviour {
public:
    /// Degrees: the world Euler angles now.
    Vector3 angle{};
    /// Degrees a second.
    Vector3 rotateSpeed{};

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnStart() override;
};

}  // namespace gamehost
