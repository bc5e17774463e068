#include "engine/particles/ui/ParticleAttractor.h"

#include "engine/core/Guard.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace gamehost {

void ParticleAttractor::OnLateFrame() {
    const Vector3 target = GetTransform().Position();
    int taken = 0;
    // Walk a copy: a listener may change the list.
    for (const auto systems = Systems; const auto& system : systems) {
        if (!system || !system->IsActiveAndEnabled()) continue;
        const int before = AttractedCount;
        Steer(*system, target);
        taken += AttractedCount - before;
    }
    const Action<> attracted = Attracted;
    for (; taken > 0 && IsAlive(); --taken) Guard([&] { attracted(); });
}

void ParticleAttractor::Steer(ParticleSystem& system, Vector3 target) {
    const Matrix4 toWorld = system.SimulationToWorld();
    const glm::mat3 toSimulation = glm::inverse(glm::mat3(toWorld));
    for (Particle& particle : system.EditParticles()) {
        if (particle.age >= particle.lifetime || particle.age < Delay) continue;
        const Vector3 toTarget = target - Vector3(toWorld * Vector4(particle.position, 1));
        const float distance = glm::length(toTarget);
        if (distance <= Radius) {
            particle.age = particle.lifetime;
            ++AttractedCount;
            continue;
        }
        const Vector3 velocity =
            Movement == AttractorMovement::Linear ? toTarget / distance * Speed : toTarget * Speed;
        particle.velocity = toSimulation * velocity;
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
