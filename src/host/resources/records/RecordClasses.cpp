/*
 * Hands record types to the `ClassRegistry` in one call and keeps no state of its own.
 */
#include "host/resources/records/RecordClasses.h"

#include "engine/scene/ClassRegistry.h"
#include "host/resources/records/AllocationRecords.h"
#include "host/resources/records/AssetLevelData.h"
#include "host/resources/records/AssetSplitData.h"
#include "host/resources/records/AtlasRecords.h"
#include "host/resources/records/DressRecords.h"
#include "host/resources/tags/AssetTagManager.h"

namespace gamehost {

void RegisterRecordClasses() {
    ClassRegistry::Add<ABAllocatorData, AssetBundleIndexData, AssetCommitData, AssetLevelData, AssetSplitData,
                       AtlasBindingData, CombineAllocatorData, AssetBundleStatisticData>();
    // Only types that stand as an asset or a component are listed; plain structs such as
    // `AtlasCombo` are described as fields inside them.
    ClassRegistry::Add<ABAtlasBinder, AtlasGroup, AtlasPermission>();
    ClassRegistry::Add<DressLayerSeparator, DressLayerSetting>();
    ClassRegistry::Add<AssetTagMarker>();
}

}  // namespace gamehost
