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
    int Columns = 1;
    int Rows = 1;
    float Cycles = 1;

    int FrameCount() const { return std::max(Columns, 1) * std::max(Rows, 1); }
    /// From 0, for a particle at that part of its life, from 0 at its birth to 1 at its death.
    int FrameAt(float life) const;
    /// In texture coordinates.
    Rect FrameUv(int frame) const;

    void Describe(Fields& fields) override;
};

}  // namespace gamehost
