#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Guard.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/RunningBehaviours.h"
#include "engine/scene/Transform.h"

namespace gamehost {
namespace {

constexpr float kMinDuration = 0.05f;
constexpr float kMinInterval = 0.001f;
/// More than the longest frame at the fastest time scale holds of the shortest cycle.
constexpr int kMaxCyclesAStep = 1000;
constexpr int kParticleLimit = 100'000;
constexpr Vector3 kGravity{0, -9.81f, 0};
/// How far off a collider's face a particle that hit it is put, so that its next ray starts outside.
constexpr float kSkin = 1e-4f;

float NonNegative(float value) {
    return value > 0 ? value : 0;
}

/// On the unit sphere, spread evenly.
Vector3 RandomDirection() {
    const float z = 2 * Random::Value() - 1;
    const float angle = 2 * std::numbers::pi_v<float> * Random::Value();
    const float ring = std::sqrt(1 - z * z);
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

struct Start {
    Vector3 position{};
    Vector3 direction{0, 0, 1};
};

Start FromCone(float radius, float angleDegrees) {
    const float reach = std::sqrt(Random::Value());
    const float around = 2 * std::numbers::pi_v<float> * Random::Value();
    const Vector2 outwards(std::cos(around), std::sin(around));
    const float tilt = glm::radians(std::clamp(angleDegrees, 0.0f, 90.0f)) * reach;
    return {Vector3(outwards * reach * NonNegative(radius), 0),
            Vector3(outwards * std::sin(tilt), std::cos(tilt))};
}

Start FromSphere(float radius) {
    const Vector3 direction = RandomDirection();
    return {direction * NonNegative(radius) * std::cbrt(Random::Value()), direction};
}

Start FromBox(Vector3 size) {
    const Vector3 place(Random::Value(), Random::Value(), Random::Value());
    return {(place - 0.5f) * size, {0, 0, 1}};
}

}  // namespace

void ParticleBurst::Describe(Fields& fields) {
    fields("Time", Time);
    fields("Count", Count);
    fields("Cycles", Cycles);
    fields("Interval", Interval);
}

void ParticleSystem::Play() {
    if (m_emitting) return;
    m_playing = m_emitting = true;
    m_time = m_rateCarry = 0;
    m_delayLeft = NonNegative(StartDelay.At(Random::Value()));
}

void ParticleSystem::Stop() {
    m_emitting = false;
}

void ParticleSystem::Clear() {
    m_count = 0;
}

void ParticleSystem::SetStartDelayMultiplier(float seconds) {
    const bool constant = StartDelay.Max == 0 || StartDelay.Min == StartDelay.Max;
    StartDelay.Min = constant ? seconds : StartDelay.Min * seconds / StartDelay.Max;
    StartDelay.Max = seconds;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * ColorOverLifetime.Evaluate(particle.Life());
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return SizeOverLifetime.Keys().empty() ? particle.size
                                           : particle.size * SizeOverLifetime.Evaluate(particle.Life());
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    return SimulationSpace == SimulationSpace::Local ? GetTransform().LocalToWorld() : Matrix4(1);
}

void ParticleSystem::Simulate(float seconds) {
    seconds = NonNegative(seconds);
    if (const auto size = static_cast<std::size_t>(std::clamp(MaxParticles, 0, kParticleLimit));
        size != m_particles.size()) {
        m_particles.resize(size);
        m_count = std::min(m_count, static_cast<int>(size));
    }

    Move(seconds);
    if (m_emitting) {
        const float delay = std::min(m_delayLeft, seconds);
        m_delayLeft -= delay;
        float left = seconds - delay;
        const float duration = Duration > kMinDuration ? Duration : kMinDuration;
        // A long step may span several cycles of a looping system; an endless one stops at the limit.
        for (int cycles = 0; m_emitting && left > 0 && cycles < kMaxCyclesAStep; ++cycles) {
            const float rest = std::max(duration - m_time, 0.0f);
            if (left < rest) {
                EmitDuring(m_time, left);
                m_time += left;
                break;
            }
            EmitDuring(m_time, rest);
            left -= rest;
            m_time = Looping ? 0 : duration;
            m_emitting = Looping;
        }
    }
    NotifyCollisions();

    // The end is found here alone, so that a system played again by its stop callback goes on at the next frame.
    if (m_playing && !m_emitting && m_count == 0) End();
}

void ParticleSystem::EmitDuring(float from, float seconds) {
    const float rate = RateOverTime > 0 ? RateOverTime : 0;
    // An endless rate over no time owes nothing.
    if (const float owed = rate * seconds; !std::isnan(owed))
        m_rateCarry = std::min(m_rateCarry + owed, static_cast<float>(kParticleLimit));
    const float due = std::floor(m_rateCarry);
    m_rateCarry -= due;
    auto count = static_cast<std::int64_t>(due);

    for (const ParticleBurst& burst : Bursts) {
        if (burst.Cycles <= 0 || burst.Count <= 0) continue;
        // The repeats k whose time, burst.Time + k × interval, lies in [from, from + seconds).
        const double interval = std::max(burst.Interval, kMinInterval);
        const double first = std::max(std::ceil((from - burst.Time) / interval), 0.0);
        const double last = std::min(std::ceil((from + seconds - burst.Time) / interval) - 1, burst.Cycles - 1.0);
        if (last >= first)
            count = std::min<std::int64_t>(count + static_cast<std::int64_t>(last - first + 1) * burst.Count,
                                           kParticleLimit);
    }
    Emit(static_cast<int>(count));
}

void ParticleSystem::Emit(int count) {
    count = std::min(count, static_cast<int>(m_particles.size()) - m_count);
    if (count <= 0) return;
    const Matrix4 toSimulation =
        SimulationSpace == SimulationSpace::Local ? Matrix4(1) : GetTransform().LocalToWorld();
    while (count-- > 0) SpawnAt(m_particles[m_count++], toSimulation);
}

void ParticleSystem::SpawnAt(Particle& particle, const Matrix4& toSimulation) {
    particle.age = 0;
    particle.lifetime = StartLifetime.At(Random::Value());
    const float speed = StartSpeed.At(Random::Value());
    particle.size = StartSize.At(Random::Value());
    particle.color = StartColor.At(Random::Value());

    Start start;
    switch (Shape) {
        case ParticleShape::Point: break;
        case ParticleShape::Cone: start = FromCone(Radius, ConeAngle); break;
        case ParticleShape::Sphere: start = FromSphere(Radius); break;
        case ParticleShape::Box: start = FromBox(BoxSize); break;
    }
    particle.position = toSimulation * Vector4(start.position, 1);
    const Vector3 direction =
        SimulationSpace == SimulationSpace::Local ? start.direction : GetTransform().Rotation() * start.direction;
    particle.velocity = direction * speed;
}

void ParticleSystem::Move(float seconds) {
    Vector3 gravity = kGravity * GravityModifier;
    if (SimulationSpace == SimulationSpace::Local)
        gravity = glm::inverse(glm::mat3(GetTransform().LocalToWorld())) * gravity;

    for (int i = 0; i < m_count;) {
        Particle& particle = m_particles[i];
        particle.age += seconds;
        if (!(particle.age < particle.lifetime)) {
            // The last takes the place of the dead, so the array stays packed.
            particle = m_particles[--m_count];
            continue;
        }
        const Vector3 from = particle.position;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        if (Collision) Collide(particle, from);
        ++i;
    }
}

void ParticleSystem::Collide(Particle& particle, Vector3 from) {
    const Matrix4 toWorld = SimulationToWorld();
    const Vector3 start = toWorld * Vector4(from, 1);
    const Vector3 motion = Vector3(toWorld * Vector4(particle.position, 1)) - start;
    const float length = glm::length(motion);
    if (!(length > 0) || !IsFinite(start) || !std::isfinite(length)) return;

    const auto hit = Physics::Raycast({start, motion / length}, length, CollidesWith, TriggerQuery::Ignore);
    if (!hit) return;
    const Matrix4 toSimulation = glm::inverse(toWorld);
    const Vector3 velocity = glm::mat3(toWorld) * particle.velocity;
    const Vector3 against = glm::dot(velocity, hit->Normal) * hit->Normal;
    particle.velocity = glm::mat3(toSimulation) * (velocity - against - against * Bounce);
    particle.position = toSimulation * Vector4(hit->Point + hit->Normal * kSkin, 1);
    particle.age += particle.lifetime * NonNegative(LifetimeLoss);
    m_hits.emplace_back(hit->Collider->Owner());
}

void ParticleSystem::NotifyCollisions() {
    if (m_hits.empty()) return;
    // A handler may move the system on, which would add to the list being walked.
    std::vector<Handle<SceneObject>> hits;
    hits.swap(m_hits);
    for (const Handle<SceneObject>& other : hits) {
        if (!other || !IsAlive()) continue;
        ForEachRunning<ParticleCollisionHandler>(Owner(), [&](ParticleCollisionHandler& handler) {
            if (other) Guard([&] { handler.OnParticleCollision(*other); });
        });
    }
    hits.clear();
    if (m_hits.empty()) m_hits.swap(hits);
}

void ParticleSystem::End() {
    m_playing = false;
    switch (StopAction) {
        case StopAction::None: break;
        case StopAction::Disable: Owner().SetActive(false); break;
        case StopAction::Destroy: Owner().Destroy(); break;
        case StopAction::Callback: {
            const Action<> stopped = Stopped;
            ForEachRunning<ParticleStopHandler>(Owner(), [&](ParticleStopHandler& handler) {
                Guard([&] { handler.OnParticleSystemStopped(*this); });
            });
            Guard([&] { stopped(); });
            break;
        }
    }
}

void ParticleSystem::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Duration", Duration);
    fields("Looping", Looping);
    fields("PlayOnAwake", PlayOnAwake);
    fields("StartDelay", StartDelay);
    fields("StartLifetime", StartLifetime);
    fields("StartSpeed", StartSpeed);
    fields("StartSize", StartSize);
    fields("StartColor", StartColor);
    fields("GravityModifier", GravityModifier);
    fields("MaxParticles", MaxParticles);
    fields("SimulationSpace", SimulationSpace);
    fields("StopAction", StopAction);
    fields("RateOverTime", RateOverTime);
    fields("Bursts", Bursts);
    fields("Shape", Shape);
    fields("ConeAngle", ConeAngle);
    fields("Radius", Radius);
    fields("BoxSize", BoxSize);
    fields("ColorOverLifetime", ColorOverLifetime);
    fields("SizeOverLifetime", SizeOverLifetime);
    fields("Collision", Collision);
    fields("CollidesWith", CollidesWith);
    fields("Bounce", Bounce);
    fields("LifetimeLoss", LifetimeLoss);
}

void ParticleSystem::OnLateFrame() {
    Simulate(gamehost::Time::Delta());
}

void ParticleSystem::OnEnable() {
    if (PlayOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    m_playing = m_emitting = false;
    m_count = 0;
}

}  // namespace gamehost
