#include "engine/particles/ParticleClasses.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ui/CanvasEmitter.h"
#include "engine/particles/ui/ParticleAttractor.h"
#include "engine/particles/ui/ParticleGraphic.h"
#include "engine/particles/ui/ParticleSpriteSheet.h"
#include "engine/particles/ui/ParticleTrail.h"
#include "engine/scene/ClassRegistry.h"

namespace gamehost {

void RegisterParticleClasses() {
    ClassRegistry::Add<ParticleSystem, ParticleSystemRenderer>();
    ClassRegistry::Add<ParticleGraphic, ParticleAttractor, ParticleTrail, ParticleSpriteSheet, CanvasEmitter>();
}

}  // namespace gamehost
