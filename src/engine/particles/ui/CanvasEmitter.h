#pragma once

#include "engine/particles/ParticleRange.h"
#include "engine/ui/Graphic.h"

namespace gamehost {

class Sprite;

/// A graphic that emits copies of its sprite at random places in its rectangle, in the units of its canvas, and
/// moves them by itself: each flies at a velocity between `MinVelocity` and `MaxVelocity`, falls by `Gravity`, and
/// grows and fades from its start size and colour to its end ones over its life. It runs after the frame steps by
/// the game's clock and keeps its sprites in one array of `MaxParticles`, so a frame allocates nothing. Main
/// thread only.
class CanvasEmitter : public Graphic {
public:
    CanvasEmitter() { RaycastTarget = false; }

    const Handle<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(const Handle<Sprite>& sprite) { SetField(m_sprite, sprite); }
    Handle<Texture> MainTexture() const override;

    /// Sprites a second while it plays.
    float Rate = 10;
    ParticleRange<float> Lifetime{1};
    /// Units of the canvas a second; each sprite takes a value between the two along each axis.
    Vector2 MinVelocity{0, 100};
    Vector2 MaxVelocity{0, 100};
    /// Units a second squared, added to the velocity.
    Vector2 Gravity{};
    ParticleRange<float> StartSize{32};
    float EndSize = 32;
    Color StartColor{1, 1, 1, 1};
    Color EndColor{1, 1, 1, 1};
    /// From 0 to 10,000. Emission beyond it is dropped.
    int MaxParticles = 200;
    bool PlayOnAwake = true;

    void Play() { m_playing = true; }
    /// Ends the emission; the sprites live out their lives.
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }
    /// That many sprites now, whether it plays or not.
    void Emit(int count);
    void Clear();
    int ParticleCount() const { return static_cast<int>(m_count); }

    /// Moves the sprites on by that many seconds; the frame does it with the game's frame time.
    void Simulate(float seconds);

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

protected:
    void PopulateMesh(Geometry& mesh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Flake {
        Vector2 position{};
        Vector2 velocity{};
        float age = 0;
        float lifetime = 1;
        float size = 0;
    };

    void Reserve();

    Handle<Sprite> m_sprite;
    std::vector<Flake> m_flakes;
    std::size_t m_count = 0;
    bool m_playing = false;
    /// Sprites owed to the rate, below one.
    float m_rateCarry = 0;
};

}  // namespace gamehost
