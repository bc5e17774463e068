#include "bindings/Bindings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ui/CanvasEmitter.h"
#include "engine/particles/ui/ParticleAttractor.h"
#include "engine/particles/ui/ParticleBaker.h"
#include "engine/particles/ui/ParticleGraphic.h"
#include "engine/particles/ui/ParticleSpriteSheet.h"
#include "engine/particles/ui/ParticleTrail.h"
#include "lua/Collections.h"

namespace gamehost {
namespace {

void BindParticleGraphics(const Module& particles) {
    particles.Enum<ParticleScaling>("ParticleScaling");
    particles.Enum<AttractorMovement>("AttractorMovement");

    particles.Class<ParticleGraphic, Graphic>("ParticleGraphic")
        .Getter<&ParticleGraphic::Systems>("Systems")
        .Getter<&ParticleGraphic::DrawnCount>("DrawnCount")
        .Property<&ParticleGraphic::MainTexture, &ParticleGraphic::SetTexture>("Texture")
        .Property<&ParticleGraphic::Scale, &ParticleGraphic::SetScale>("Scale")
        .Property<&ParticleGraphic::Scaling, &ParticleGraphic::SetScaling>("Scaling");
    particles.Class<ParticleAttractor, Behaviour>("ParticleAttractor")
        .Field<&ParticleAttractor::Systems>("Systems")
        .Field<&ParticleAttractor::Movement>("Movement")
        .Field<&ParticleAttractor::Speed>("Speed")
        .Field<&ParticleAttractor::Delay>("Delay")
        .Field<&ParticleAttractor::Radius>("Radius")
        .Field<&ParticleAttractor::AttractedCount>("AttractedCount")
        .Event<&ParticleAttractor::Attracted>("Attracted");
    particles.Class<ParticleTrail, Behaviour>("ParticleTrail")
        .Field<&ParticleTrail::Length>("Length")
        .Field<&ParticleTrail::WidthRatio>("WidthRatio")
        .Field<&ParticleTrail::TailColor>("TailColor")
        .Field<&ParticleTrail::ShowParticles>("ShowParticles");
    particles.Class<ParticleSpriteSheet, Behaviour>("ParticleSpriteSheet")
        .Method<&ParticleSpriteSheet::FrameAt>("FrameAt")
        .Method<&ParticleSpriteSheet::FrameUv>("FrameUv")
        .Getter<&ParticleSpriteSheet::FrameCount>("FrameCount")
        .Field<&ParticleSpriteSheet::Columns>("Columns")
        .Field<&ParticleSpriteSheet::Rows>("Rows")
        .Field<&ParticleSpriteSheet::Cycles>("Cycles");
    particles.Class<ParticleBaker>("ParticleBaker").Method<&ParticleBaker::Bake>("Bake");
}

}  // namespace

void BindUiParticles(Module& globals) {
    BindParticleGraphics(globals.Open("UiFxKit").Open("Particles"));

    globals.Open("CanvasParticleKit")
        .Class<CanvasEmitter, Graphic>("CanvasEmitter")
        .Method<&CanvasEmitter::Play>("Play")
        .Method<&CanvasEmitter::Stop>("Stop")
        .Method<&CanvasEmitter::Emit>("Emit")
        .Method<&CanvasEmitter::Clear>("Clear")
        .Method<&CanvasEmitter::Simulate>("Simulate")
        .Getter<&CanvasEmitter::IsPlaying>("IsPlaying")
        .Getter<&CanvasEmitter::ParticleCount>("ParticleCount")
        .Property<&CanvasEmitter::GetSprite, &CanvasEmitter::SetSprite>("Sprite")
        .Field<&CanvasEmitter::Rate>("Rate")
        .Field<&CanvasEmitter::Lifetime>("Lifetime")
        .Field<&CanvasEmitter::MinVelocity>("MinVelocity")
        .Field<&CanvasEmitter::MaxVelocity>("MaxVelocity")
        .Field<&CanvasEmitter::Gravity>("Gravity")
        .Field<&CanvasEmitter::StartSize>("StartSize")
        .Field<&CanvasEmitter::EndSize>("EndSize")
        .Field<&CanvasEmitter::StartColor>("StartColor")
        .Field<&CanvasEmitter::EndColor>("EndColor")
        .Field<&CanvasEmitter::MaxParticles>("MaxParticles")
        .Field<&CanvasEmitter::PlayOnAwake>("PlayOnAwake");
}

}  // namespace gamehost
