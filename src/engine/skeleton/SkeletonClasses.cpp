/*
 * Registers the skeleton file reader together with the four component classes, so that one call
 * prepares both the data and the components that show it.
 */
#include "engine/skeleton/SkeletonClasses.h"

#include "engine/assets/AssetKind.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/skeleton/ArmatureView.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/skeleton/SkeletonUtility.h"

namespace gamehost {

void RegisterSkeletonClasses() {
    AssetKind::AddJson({".skeleton"},
                       [](const DataNode& document, const AssetSource&) { return SkeletonData::Read(document); });
    ClassRegistry::Add<SkeletonRenderer, SkeletonGraphic, SkeletonUtility, ArmatureView>();
}

}  // namespace gamehost
