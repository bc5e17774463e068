/*
 * Registers a JSON reader for skeleton files, which hands the parsed document to
 * SkeletonData::Read.
 */
#include "engine/skeleton/SkeletonAssets.h"

#include "engine/assets/AssetKind.h"
#include "engine/skeleton/SkeletonData.h"

namespace gamehost {

void RegisterSkeletonAssets() {
    AssetKind::AddJson({".skeleton"},
                       [](const DataNode& document, const AssetSource&) { return SkeletonData::Read(document); });
}

}  // namespace gamehost
