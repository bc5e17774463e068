#pragma once

#include <span>

#include "base/Callback.h"
#include "engine/particles/ParticleRange.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Gradient.h"

namespace gamehost {

class ParticleSystem;

/// Where new particles start, in the object's space. Those from a point and a box fly along z; a cone opens
/// around z; a sphere sends them outwards from its centre.
enum class ParticleShape { Point, Cone, Sphere, Box };

/// Whether living particles move with the object or stay where they were emitted.
enum class SimulationSpace { Local, World };

/// What happens once a system has ended: its emission is over and its last particle has died.
enum class StopAction { None, Disable, Destroy, Callback };

/// `Count` particles at `Time` seconds into each cycle, and again every `Interval` seconds, `Cycles` times in all.
struct ParticleBurst {
    float Time = 0;
    int Count = 30;
    int Cycles = 1;
    float Interval = 0.01f;

    void Describe(Fields& fields);
};

/// One living particle of a system.
struct Particle {
    /// In the system's simulation space.
    Vector3 position{};
    Vector3 velocity{};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;

    /// From 0 at its birth to 1 at its death.
    float Life() const { return lifetime > 0 ? age / lifetime : 1; }
};

// Behaviours on a system's object take its events by deriving from these. Each call runs in its own guard.

/// Once for each particle that hits a collider, with that collider's object.
class ParticleCollisionHandler {
public:
    virtual void OnParticleCollision(SceneObject& other) = 0;

protected:
    ~ParticleCollisionHandler() = default;
};

/// When a system whose stop action is `Callback` ends.
class ParticleStopHandler {
public:
    virtual void OnParticleSystemStopped(ParticleSystem& system) = 0;

protected:
    ~ParticleStopHandler() = default;
};

/// Emits particles and moves them, each frame after the frame steps, by the game's clock; drawing them is for a
/// `ParticleSystemRenderer` on the same object. Its random numbers are the engine's, so a run with a fixed frame
/// time repeats its particles exactly. The particles live in one array of `MaxParticles`, made at its first frame
/// and again only when that number changes, so a frame allocates nothing. Main thread only.
class ParticleSystem final : public Behaviour {
public:
    /// Seconds of one cycle of emission; at least 0.05.
    float Duration = 5;
    bool Looping = true;
    /// Plays each time it is enabled. Disabling it removes its particles, with no stop action.
    bool PlayOnAwake = true;
    /// Seconds between `Play` and the first emission.
    ParticleRange<float> StartDelay;
    ParticleRange<float> StartLifetime{5};
    /// Units a second.
    ParticleRange<float> StartSpeed{5};
    /// Units.
    ParticleRange<float> StartSize{1};
    ParticleRange<Color> StartColor;
    /// Of the world's gravity, 9.81 units a second squared along −y.
    float GravityModifier = 0;
    /// From 0 to 100,000. Emission beyond it is dropped.
    int MaxParticles = 1000;
    gamehost::SimulationSpace SimulationSpace = SimulationSpace::Local;
    gamehost::StopAction StopAction = StopAction::None;

    /// Particles a second.
    float RateOverTime = 10;
    std::vector<ParticleBurst> Bursts;

    ParticleShape Shape = ParticleShape::Cone;
    /// Degrees from z at the cone's rim.
    float ConeAngle = 25;
    /// Of the cone's base and of the sphere.
    float Radius = 1;
    Vector3 BoxSize{1, 1, 1};

    /// At the particle's age ÷ lifetime; each multiplies the start value. Without keys, they change nothing.
    Gradient ColorOverLifetime;
    Curve SizeOverLifetime;

    /// Whether particles hit the enabled colliders that are no triggers, on these layers.
    bool Collision = false;
    LayerMask CollidesWith;
    /// The part of the speed against the collider's face that a particle keeps, turned back.
    float Bounce = 1;
    /// The part of its lifetime that a particle loses with each hit.
    float LifetimeLoss = 0;

    /// Scripts hear the stop callback here, after the handlers.
    Action<> Stopped;

    /// Starts a cycle, after the start delay, unless the system is emitting. It keeps the particles that live.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    /// Removes every particle.
    void Clear();
    /// From `Play` until the system has ended. The stop action runs in the frame's update that finds the end,
    /// never inside `Play`, so a stop callback may play the system again.
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    /// Seconds into the current cycle, without the start delay.
    float Time() const { return m_time; }
    int ParticleCount() const { return m_count; }
    std::span<const Particle> Particles() const { return {m_particles.data(), static_cast<std::size_t>(m_count)}; }
    /// For what steers living particles; a particle whose age reaches its lifetime dies at the next step.
    std::span<Particle> EditParticles() { return {m_particles.data(), static_cast<std::size_t>(m_count)}; }
    /// As a particle shows now, after the changes over its lifetime.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    /// The start delay's upper end. Setting it scales the delay so that its upper end is this many seconds, and
    /// makes a delay of 0 a constant.
    float StartDelayMultiplier() const { return StartDelay.Max; }
    void SetStartDelayMultiplier(float seconds);

    /// From the simulation space to the world.
    Matrix4 SimulationToWorld() const;

    /// Moves the system on by that many seconds; the frame does it with the game's frame time.
    void Simulate(float seconds);

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit(int count);
    void SpawnAt(Particle& particle, const Matrix4& toSimulation);
    /// While the cycle's time passes from `from` on by that many seconds.
    void EmitDuring(float from, float seconds);
    void Move(float seconds);
    void Collide(Particle& particle, Vector3 from);
    void NotifyCollisions();
    void End();

    std::vector<Particle> m_particles;
    int m_count = 0;
    bool m_playing = false;
    bool m_emitting = false;
    float m_delayLeft = 0;
    float m_time = 0;
    /// Particles owed to the rate, below one.
    float m_rateCarry = 0;
    /// The objects hit during the frame, told once the particles have moved.
    std::vector<Handle<SceneObject>> m_hits;
};

}  // namespace gamehost
