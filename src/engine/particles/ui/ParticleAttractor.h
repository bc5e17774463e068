#pragma once

#include "base/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"

namespace gamehost {

class ParticleSystem;

/// How an attractor draws a particle in.
enum class AttractorMovement {
    /// Straight at it, `Speed` units a second.
    Linear,
    /// Closing the distance by the part `Speed` of it a second, slowing as it nears.
    Smooth,
};

/// Draws the particles of `Systems` to its object once they are `Delay` seconds old, and takes each that comes
/// within `Radius` of it: the particle dies and `Attracted` is raised, once for each. It works where the particles
/// show: in the units of the `ParticleGraphic` that draws a system, found on its object or above, and otherwise in
/// the world. It steers their velocities after the frame steps, so the systems' own motion carries them; gravity
/// still pulls. Main thread only.
class ParticleAttractor : public Behaviour {
public:
    std::vector<Handle<ParticleSystem>> Systems;
    AttractorMovement Movement = AttractorMovement::Linear;
    /// Units a second for `Linear`; the part of the distance a second for `Smooth`.
    float Speed = 1;
    /// Seconds of a particle's age before it is drawn in.
    float Delay = 0;
    float Radius = 0.1f;
    /// The particles taken so far.
    int AttractedCount = 0;
    Action<> Attracted;

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

private:
    void Steer(ParticleSystem& system);
};

}  // namespace gamehost
