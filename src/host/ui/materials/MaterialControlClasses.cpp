/*
 * Enters the components that drive material values in the class registry with one call; a further
 * component needs its include here and a place in the type list.
 */
#include "host/ui/materials/MaterialControlClasses.h"

#include "engine/scene/ClassRegistry.h"
#include "host/ui/materials/GrabReplacement.h"
#include "host/ui/materials/ImageMatCtrler.h"
#include "host/ui/materials/SpriteClip.h"
#include "host/ui/materials/SpriteMatCtrllerGroup.h"
#include "host/ui/materials/SpriteMaterialController.h"
#include "host/ui/materials/UIUniversalFX.h"

namespace gamehost {

void RegisterMaterialControlClasses() {
    ClassRegistry::Add<ImageMatCtrler, SpriteMaterialController, SpriteMatCtrllerGroup, SpriteClip, UIUniversalFX,
                       GrabReplacement>();
}

}  // namespace gamehost
