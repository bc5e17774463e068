/*
 * Names the four settings of a trail to `Fields`, after those of the base class.
 */
#include "engine/particles/ui/ParticleTrail.h"

namespace gamehost {

void ParticleTrail::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Length", Length);
    fields("WidthRatio", WidthRatio);
    fields("TailColor", TailColor);
    fields("ShowParticles", ShowParticles);
}

}  // namespace gamehost
