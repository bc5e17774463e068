/*
 * Pulls particles in by overwriting their velocities and takes them by setting their age to their
 * lifetime, leaving the moving and removing to the system's next step. Each late frame goes over
 * all the systems first and raises the event afterwards, so listeners don't run while particles
 * are being walked.
 */
#include "engine/particles/ui/ParticleAttractor.h"

#include "engine/core/Guard.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ui/ParticleGraphic.h"
#include "engine/scene/Transform.h"

namespace gamehost {

void ParticleAttractor::OnLateFrame() {
    int taken = 0;
    // Walk a copy: a listener may change the list.
    for (const auto systems = Systems; const auto& system : systems) {
        if (!system || !system->IsActiveAndEnabled()) continue;
        const int before = AttractedCount;
        Steer(*system);
        taken += AttractedCount - before;
    }
    // The copy keeps the calls going to the same listeners if one of them changes Attracted, and
    // IsAlive is asked before each call because a listener may destroy this attractor.
    const Action<> attracted = Attracted;
    for (; taken > 0 && IsAlive(); --taken) Guard([&] { attracted(); });
}

void ParticleAttractor::Steer(ParticleSystem& system) {
    Vector3 target = GetTransform().Position();
    ParticlePlacement placement{.toGraphic = system.SimulationToWorld()};
    if (const auto graphic = system.Owner().GetComponent<ParticleGraphic>(SceneObject::Search::Parents)) {
        placement = graphic->PlacementOf(system);
        target = graphic->GetTransform().InverseTransformPoint(target);
    }
    for (Particle& particle : system.EditParticles()) {
        // A particle already taken stays in the array until its system's next step; skipping it
        // keeps it from being counted twice.
        if (particle.age >= particle.lifetime || particle.age < Delay) continue;
        const Vector3 toTarget = target - placement.Position(particle.position);
        const float distance = glm::length(toTarget);
        if (distance <= Radius) {
            particle.age = particle.lifetime;
            ++AttractedCount;
            continue;
        }
        // At a distance of 100 and a Speed of 2, Linear gives 2 units a second and Smooth 200.
        const Vector3 velocity =
            Movement == AttractorMovement::Linear ? toTarget / distance * Speed : toTarget * Speed;
        particle.velocity = placement.SimulatedVelocity(velocity);
    }
}

void ParticleAttractor::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Systems", Systems);
    fields("Movement", Movement);
    fields("Speed", Speed);
    fields("Delay", Delay);
    fields("Radius", Radius);
}

}  // namespace gamehost
