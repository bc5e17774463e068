#include "bindings/Bindings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "lua/Collections.h"

namespace gamehost {
namespace {

template <class T>
void BindRange(const Module& engine, std::string_view name) {
    engine.Struct<ParticleRange<T>>(name)
        .template Constructor<T, T>()
        .template Field<&ParticleRange<T>::Min>("Min")
        .template Field<&ParticleRange<T>::Max>("Max");
}

void BindParticleSystem(const Module& engine) {
    engine.Enum<ParticleShape>("ParticleShape");
    engine.Enum<SimulationSpace>("SimulationSpace");
    engine.Enum<StopAction>("StopAction");
    engine.Struct<ParticleBurst>("ParticleBurst")
        .Constructor<float, int, int, float>(Defaults(1, 0.01f))
        .Field<&ParticleBurst::Time>("Time")
        .Field<&ParticleBurst::Count>("Count")
        .Field<&ParticleBurst::Cycles>("Cycles")
        .Field<&ParticleBurst::Interval>("Interval");

    engine.Class<ParticleSystem, Behaviour>("ParticleSystem")
        .Method<&ParticleSystem::Play>("Play")
        .Method<&ParticleSystem::Stop>("Stop")
        .Method<&ParticleSystem::Clear>("Clear")
        .Getter<&ParticleSystem::IsPlaying>("IsPlaying")
        .Getter<&ParticleSystem::IsEmitting>("IsEmitting")
        .Getter<&ParticleSystem::Time>("Time")
        .Getter<&ParticleSystem::ParticleCount>("ParticleCount")
        .Property<&ParticleSystem::StartDelayMultiplier, &ParticleSystem::SetStartDelayMultiplier>(
            "StartDelayMultiplier")
        .Field<&ParticleSystem::Duration>("Duration")
        .Field<&ParticleSystem::Looping>("Looping")
        .Field<&ParticleSystem::PlayOnAwake>("PlayOnAwake")
        .Field<&ParticleSystem::StartDelay>("StartDelay")
        .Field<&ParticleSystem::StartLifetime>("StartLifetime")
        .Field<&ParticleSystem::StartSpeed>("StartSpeed")
        .Field<&ParticleSystem::StartSize>("StartSize")
        .Field<&ParticleSystem::StartColor>("StartColor")
        .Field<&ParticleSystem::GravityModifier>("GravityModifier")
        .Field<&ParticleSystem::MaxParticles>("MaxParticles")
        .Field<&ParticleSystem::SimulationSpace>("SimulationSpace")
        .Field<&ParticleSystem::StopAction>("StopAction")
        .Field<&ParticleSystem::RateOverTime>("RateOverTime")
        .Field<&ParticleSystem::Bursts>("Bursts")
        .Field<&ParticleSystem::Shape>("Shape")
        .Field<&ParticleSystem::ConeAngle>("ConeAngle")
        .Field<&ParticleSystem::Radius>("Radius")
        .Field<&ParticleSystem::BoxSize>("BoxSize")
        .Field<&ParticleSystem::ColorOverLifetime>("ColorOverLifetime")
        .Field<&ParticleSystem::SizeOverLifetime>("SizeOverLifetime")
        .Field<&ParticleSystem::Collision>("Collision")
        .Field<&ParticleSystem::CollidesWith>("CollidesWith")
        .Field<&ParticleSystem::Bounce>("Bounce")
        .Field<&ParticleSystem::LifetimeLoss>("LifetimeLoss")
        .Event<&ParticleSystem::Stopped>("Stopped");
}

}  // namespace

void BindParticles(Module& globals) {
    const Module engine = globals.Open("Engine");
    BindRange<float>(engine, "ParticleRange");
    BindRange<Color>(engine, "ParticleColorRange");
    BindParticleSystem(engine);

    engine.Enum<ParticleRenderMode>("ParticleRenderMode");
    engine.Class<ParticleSystemRenderer, Renderer>("ParticleSystemRenderer")
        .Field<&ParticleSystemRenderer::RenderMode>("RenderMode")
        .Field<&ParticleSystemRenderer::LengthScale>("LengthScale")
        .Field<&ParticleSystemRenderer::Sprite>("Sprite");
}

}  // namespace gamehost
