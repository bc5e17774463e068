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

    // Draws the particle systems of its object and of those below it, but for those below another particle
    // graphic, inside its canvas as one mesh; give the systems no renderer of their own.
    particles
        .Class<ParticleGraphic, Graphic>("ParticleGraphic")
        // The running systems that it draws, in the order it draws them.
        .Getter<&ParticleGraphic::Systems>("Systems")
        // How many particles its last mesh held.
        .Getter<&ParticleGraphic::DrawnCount>("DrawnCount")
        // What each particle shows, tinted by its colour and the graphic's; nil for plain white.
        .Property<&ParticleGraphic::MainTexture, &ParticleGraphic::SetTexture>("Texture")
        // Units of the graphic for one unit of a system: the particles' sizes and their distances from their
        // system.
        .Property<&ParticleGraphic::Scale, &ParticleGraphic::SetScale>("Scale")
        // Whether the scales of the objects between the graphic and a system apply as well as `Scale`, or `Scale`
        // alone.
        .Property<&ParticleGraphic::Scaling, &ParticleGraphic::SetScaling>("Scaling");
    // It works where the particles show: in the units of the particle graphic that draws a system, and otherwise
    // in the world. It steers their velocities after the frame steps; gravity still pulls.
    particles
        .Class<ParticleAttractor, Behaviour>("ParticleAttractor")
        // The systems whose particles it draws to its object.
        .Field<&ParticleAttractor::Systems>("Systems")
        // Whether a particle flies straight at it at `Speed`, or closes the distance by a part of it, slowing as
        // it nears.
        .Field<&ParticleAttractor::Movement>("Movement")
        // Units a second for `Linear`; the part of the distance a second for `Smooth`.
        .Field<&ParticleAttractor::Speed>("Speed")
        // Seconds of a particle's age before it is drawn in.
        .Field<&ParticleAttractor::Delay>("Delay")
        // How near a particle must come to be taken, in the units where it shows; it dies then.
        .Field<&ParticleAttractor::Radius>("Radius")
        // The particles taken so far.
        .Field<&ParticleAttractor::AttractedCount>("AttractedCount")
        // Once for each particle taken.
        .Event<&ParticleAttractor::Attracted>("Attracted");
    // A particle graphic that draws the system on its object reads it.
    particles
        .Class<ParticleTrail, Behaviour>("ParticleTrail")
        // The seconds of flight that the band behind each particle shows.
        .Field<&ParticleTrail::Length>("Length")
        // The band's width, as a part of the particle's size.
        .Field<&ParticleTrail::WidthRatio>("WidthRatio")
        // The factor of the particle's colour at the band's end; it runs from the colour itself at the head.
        .Field<&ParticleTrail::TailColor>("TailColor")
        // Whether the particle itself is drawn as well as its band.
        .Field<&ParticleTrail::ShowParticles>("ShowParticles");
    // Shows each particle of the system on its object as a tile of a sheet, read from the top left row by row; a
    // particle graphic that draws the system reads it.
    particles
        .Class<ParticleSpriteSheet, Behaviour>("ParticleSpriteSheet")
        // (life) The frame, from 0, of a particle at that part of its life, from 0 at its birth to 1 at its death.
        .Method<&ParticleSpriteSheet::FrameAt>("FrameAt")
        // (frame) Where a frame lies in the texture, in texture coordinates; a frame outside is kept within them.
        .Method<&ParticleSpriteSheet::FrameUv>("FrameUv")
        // How many tiles the sheet has.
        .Getter<&ParticleSpriteSheet::FrameCount>("FrameCount")
        // Tiles across, from 1 to 4096.
        .Field<&ParticleSpriteSheet::Columns>("Columns")
        // Tiles down, from 1 to 4096.
        .Field<&ParticleSpriteSheet::Rows>("Rows")
        // How many times a particle runs through the frames over its life.
        .Field<&ParticleSpriteSheet::Cycles>("Cycles");
    particles
        .Class<ParticleBaker>("ParticleBaker")
        // (graphic) A new mesh of what the graphic shows now, its particles frozen where they stand in its local
        // units; empty when it shows no particle.
        .Method<&ParticleBaker::Bake>("Bake");
}

}  // namespace

void BindUiParticles(Module& globals) {
    BindParticleGraphics(globals.Open("UiFxKit").Open("Particles"));

    // A graphic that emits copies of its sprite at random places in its rectangle and moves them by itself, in the
    // units of its canvas, after the frame steps by the game's clock.
    globals.Open("CanvasParticleKit")
        .Class<CanvasEmitter, Graphic>("CanvasEmitter")
        // Starts emitting at `Rate`.
        .Method<&CanvasEmitter::Play>("Play")
        // Ends the emission; the sprites live out their lives.
        .Method<&CanvasEmitter::Stop>("Stop")
        // (count) Emits that many sprites now, whether it plays or not, as far as `MaxParticles` allows.
        .Method<&CanvasEmitter::Emit>("Emit")
        // Removes every sprite.
        .Method<&CanvasEmitter::Clear>("Clear")
        // (seconds) Moves the sprites on by that many seconds, as each frame does with its frame time.
        .Method<&CanvasEmitter::Simulate>("Simulate")
        // Whether it emits; disabling it stops it and removes its sprites.
        .Getter<&CanvasEmitter::IsPlaying>("IsPlaying")
        // How many sprites live.
        .Getter<&CanvasEmitter::ParticleCount>("ParticleCount")
        // What it emits copies of; nil for plain squares.
        .Property<&CanvasEmitter::GetSprite, &CanvasEmitter::SetSprite>("Sprite")
        // Sprites a second while it plays.
        .Field<&CanvasEmitter::Rate>("Rate")
        // Seconds that a new sprite lives.
        .Field<&CanvasEmitter::Lifetime>("Lifetime")
        // The lowest velocity of a new sprite along each axis, in units of the canvas a second.
        .Field<&CanvasEmitter::MinVelocity>("MinVelocity")
        // The highest velocity of a new sprite along each axis, in units of the canvas a second.
        .Field<&CanvasEmitter::MaxVelocity>("MaxVelocity")
        // What is added to each sprite's velocity, in units a second squared.
        .Field<&CanvasEmitter::Gravity>("Gravity")
        // The size of a new sprite, in units of the canvas.
        .Field<&CanvasEmitter::StartSize>("StartSize")
        // The size that each sprite grows or shrinks to by the end of its life.
        .Field<&CanvasEmitter::EndSize>("EndSize")
        // The colour of a new sprite.
        .Field<&CanvasEmitter::StartColor>("StartColor")
        // The colour that each sprite fades to by the end of its life.
        .Field<&CanvasEmitter::EndColor>("EndColor")
        // How many sprites may live at once, from 0 to 10,000; emission beyond it is dropped.
        .Field<&CanvasEmitter::MaxParticles>("MaxParticles")
        // Whether it plays each time it is enabled.
        .Field<&CanvasEmitter::PlayOnAwake>("PlayOnAwake");
}

}  // namespace gamehost
