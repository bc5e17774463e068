#include "bindings/Bindings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "lua/Collections.h"

namespace gamehost {
namespace {

template <class T>
void BindRange(const Module& engine, std::string_view name) {
    // A start value of a particle: each new particle takes a value between `Min` and `Max`.
    engine
        .Struct<ParticleRange<T>>(name)
        // (min, max) A range between those; equal ones make a constant.
        .template Constructor<T, T>()
        // The lower end.
        .template Field<&ParticleRange<T>::Min>("Min")
        // The upper end; equal to `Min` for a constant.
        .template Field<&ParticleRange<T>::Max>("Max");
}

void BindParticleSystem(const Module& engine) {
    engine.Enum<ParticleShape>("ParticleShape");
    engine.Enum<SimulationSpace>("SimulationSpace");
    engine.Enum<StopAction>("StopAction");
    engine
        .Struct<ParticleBurst>("ParticleBurst")
        // (time, count, cycles, interval) `count` particles at `time` seconds into each cycle, and again every
        // `interval` seconds, `cycles` times in all.
        .Constructor<float, int, int, float>(Defaults(1, 0.01f))
        // Seconds into the cycle of the first burst.
        .Field<&ParticleBurst::Time>("Time")
        // Particles in each burst; none when 0 or less.
        .Field<&ParticleBurst::Count>("Count")
        // How many bursts in all; none when 0 or less.
        .Field<&ParticleBurst::Cycles>("Cycles")
        // Seconds between the bursts; at least 0.001.
        .Field<&ParticleBurst::Interval>("Interval");

    // It emits and moves its particles each frame after the frame steps, by the game's clock; a
    // `ParticleSystemRenderer` on the same object draws them.
    engine
        .Class<ParticleSystem, Behaviour>("ParticleSystem")
        // Starts a cycle after the start delay, unless it is emitting; the particles that live stay.
        .Method<&ParticleSystem::Play>("Play")
        // Ends the emission; the particles live out their lives.
        .Method<&ParticleSystem::Stop>("Stop")
        // Removes every particle.
        .Method<&ParticleSystem::Clear>("Clear")
        // Whether it has been played and has not ended: its emission is not over, or a particle lives.
        .Getter<&ParticleSystem::IsPlaying>("IsPlaying")
        // Whether it emits, or waits out its start delay before it does.
        .Getter<&ParticleSystem::IsEmitting>("IsEmitting")
        // Seconds into the current cycle, without the start delay.
        .Getter<&ParticleSystem::Time>("Time")
        // How many particles live.
        .Getter<&ParticleSystem::ParticleCount>("ParticleCount")
        // The start delay's upper end, in seconds; setting it scales the delay to end there, and makes a delay of
        // 0 a constant.
        .Property<&ParticleSystem::StartDelayMultiplier, &ParticleSystem::SetStartDelayMultiplier>(
            "StartDelayMultiplier")
        // Seconds of one cycle of emission; at least 0.05.
        .Field<&ParticleSystem::Duration>("Duration")
        // Whether a cycle follows the last one.
        .Field<&ParticleSystem::Looping>("Looping")
        // Whether it plays each time it is enabled; disabling it removes its particles, with no stop action.
        .Field<&ParticleSystem::PlayOnAwake>("PlayOnAwake")
        // Seconds between `Play` and the first emission.
        .Field<&ParticleSystem::StartDelay>("StartDelay")
        // Seconds that a new particle lives.
        .Field<&ParticleSystem::StartLifetime>("StartLifetime")
        // The speed of a new particle, in units a second.
        .Field<&ParticleSystem::StartSpeed>("StartSpeed")
        // The size of a new particle, in units.
        .Field<&ParticleSystem::StartSize>("StartSize")
        // The colour of a new particle.
        .Field<&ParticleSystem::StartColor>("StartColor")
        // The part of the world's gravity, 9.81 units a second squared down y, that pulls the particles.
        .Field<&ParticleSystem::GravityModifier>("GravityModifier")
        // How many particles may live at once, from 0 to 100,000; emission beyond it is dropped.
        .Field<&ParticleSystem::MaxParticles>("MaxParticles")
        // Whether living particles move with the object or stay where they were emitted.
        .Field<&ParticleSystem::SimulationSpace>("SimulationSpace")
        // What happens once it has ended: nothing, the object is deactivated or destroyed, or the stop handlers
        // and `Stopped` are called.
        .Field<&ParticleSystem::StopAction>("StopAction")
        // Particles a second while it emits.
        .Field<&ParticleSystem::RateOverTime>("RateOverTime")
        // The bursts of each cycle, beside the rate.
        .Field<&ParticleSystem::Bursts>("Bursts")
        // Where new particles start, in the object's space: at a point or in a box flying along z, in a cone
        // around z, or out from a sphere's centre.
        .Field<&ParticleSystem::Shape>("Shape")
        // Degrees from z at the cone's rim.
        .Field<&ParticleSystem::ConeAngle>("ConeAngle")
        // The radius of the cone's base and of the sphere, in units.
        .Field<&ParticleSystem::Radius>("Radius")
        // The size of the box, in units.
        .Field<&ParticleSystem::BoxSize>("BoxSize")
        // The factor of the start colour at the particle's age over its lifetime; without keys it changes nothing.
        .Field<&ParticleSystem::ColorOverLifetime>("ColorOverLifetime")
        // The factor of the start size at the particle's age over its lifetime; without keys it changes nothing.
        .Field<&ParticleSystem::SizeOverLifetime>("SizeOverLifetime")
        // Whether particles hit the enabled colliders that are no triggers, on the layers of `CollidesWith`.
        .Field<&ParticleSystem::Collision>("Collision")
        // The layers whose colliders the particles hit.
        .Field<&ParticleSystem::CollidesWith>("CollidesWith")
        // The part of the speed against the collider's face that a particle keeps, turned back.
        .Field<&ParticleSystem::Bounce>("Bounce")
        // The part of its lifetime that a particle loses with each hit.
        .Field<&ParticleSystem::LifetimeLoss>("LifetimeLoss")
        // Once it ends with the stop action `Callback`, after the stop handlers of its object.
        .Event<&ParticleSystem::Stopped>("Stopped");
}

}  // namespace

void BindParticles(Module& globals) {
    const Module engine = globals.Open("Engine");
    BindRange<float>(engine, "ParticleRange");
    BindRange<Color>(engine, "ParticleColorRange");
    BindParticleSystem(engine);

    engine.Enum<ParticleRenderMode>("ParticleRenderMode");
    // It draws the particles of the system on its object; each shows its `Sprite`, or without one the material's
    // whole texture, tinted by its colour.
    engine
        .Class<ParticleSystemRenderer, Renderer>("ParticleSystemRenderer")
        // Whether a particle is a square that faces the camera, or lies stretched along its motion.
        .Field<&ParticleSystemRenderer::RenderMode>("RenderMode")
        // How many times as long as wide a stretched particle is.
        .Field<&ParticleSystemRenderer::LengthScale>("LengthScale")
        // What each particle shows; nil for the material's whole texture.
        .Field<&ParticleSystemRenderer::Sprite>("Sprite");
}

}  // namespace gamehost
