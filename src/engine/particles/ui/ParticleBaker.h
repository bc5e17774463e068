#pragma once

#include "engine/render/Mesh.h"

namespace gamehost {

class ParticleGraphic;

/// Turns what a particle graphic shows now into a mesh asset that stays as it is: its particles frozen where they
/// stand, in the graphic's local units, with their colours and texture coordinates.
class ParticleBaker {
public:
    /// A new mesh; empty when the graphic shows no particle.
    static Handle<Mesh> Bake(ParticleGraphic& graphic);
};

}  // namespace gamehost
