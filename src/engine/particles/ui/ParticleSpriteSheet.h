#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"

namespace gamehost {

struct Particle;

/// Shows each particle of the system on its object as a frame of a sheet of `Columns` × `Rows` equal tiles, read
/// from the top left row by row, running through the frames `Cycles` times over the particle's life. A
/// `ParticleGraphic` that draws the system reads it.
class ParticleSpriteSheet : public Behaviour {
public:
    /// Each from 1 to 4096.
    int Columns = 1;
    int Rows = 1;
    float Cycles = 1;

    int FrameCount() const { return Across() * Down(); }
    /// From 0, for a particle at that part of its life, from 0 at its birth to 1 at its death.
    int FrameAt(float life) const;
    /// In texture coordinates.
    Rect FrameUv(int frame) const;

    void Describe(Fields& fields) override;

private:
    static constexpr int kMaxTiles = 4096;

    int Across() const { return std::clamp(Columns, 1, kMaxTiles); }
    int Down() const { return std::clamp(Rows, 1, kMaxTiles); }
};

}  // namespace gamehost
