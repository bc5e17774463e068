/*
 * Makes the mirror and outline mesh effects known to the class registry in one call.
 */
#include "host/ui/meshes/MeshEffectClasses.h"

#include "engine/scene/ClassRegistry.h"
#include "host/ui/meshes/UIMirror.h"
#include "host/ui/meshes/UIOutline_PLOV.h"

namespace gamehost {

void RegisterMeshEffectClasses() {
    ClassRegistry::Add<UIMirror, UIOutline_PLOV>();
}

}  // namespace gamehost
