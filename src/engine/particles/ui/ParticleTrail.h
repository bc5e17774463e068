#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"

namespace gamehost {

/// Draws behind each particle of the system on its object a band along the way it flew in the last `Length`
/// seconds, as wide as `WidthRatio` of the particle, from the particle's colour at its head to that colour times
/// `TailColor` at its end. A `ParticleGraphic` that draws the system reads it.
class ParticleTrail : public Behaviour {
public:
    /// Seconds of flight.
    float Length = 0.25f;
    float WidthRatio = 1;
    Color TailColor{1, 1, 1, 0};
    /// Whether the particle itself is drawn as well as its trail.
    bool ShowParticles = true;

    void Describe(Fields& fields) override;
};

}  // namespace gamehost
