#pragma once

namespace gamehost {

/// Names the particle systems, in the world and in canvases, for templates.
void RegisterParticleClasses();

}  // namespace gamehost
