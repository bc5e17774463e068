/*
 * Registers the six mask classes with the ClassRegistry in a single call, so a further mask class
 * needs its include and its name in the argument list here.
 */
#include "host/ui/masks/MaskClasses.h"

#include "engine/scene/ClassRegistry.h"
#include "host/ui/masks/EffectClip.h"
#include "host/ui/masks/PLOV_SoftMask.h"
#include "host/ui/masks/PLOV_SoftMaskForRawImage.h"
#include "host/ui/masks/PLOV_UVSoftMask.h"
#include "host/ui/masks/PLOV_VertIndexAsUV1.h"
#include "host/ui/masks/RectMaskSelf.h"

namespace gamehost {

void RegisterMaskClasses() {
    ClassRegistry::Add<RectMaskSelf, EffectClip, PLOV_SoftMask, PLOV_SoftMaskForRawImage, PLOV_UVSoftMask,
                       PLOV_VertIndexAsUV1>();
}

}  // namespace gamehost
