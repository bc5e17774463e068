/*
 * Names the saved fields of the split data and builds its lookup maps on demand.
 */
#include "host/resources/records/AssetSplitData.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void AssetSplitData::BundleInfo::Describe(Fields& fields) {
    fields("BundleName", BundleName);
    fields("Assets", Assets);
    fields("AutoPicks", AutoPicks);
    fields("Count", Count);
    fields("SourceFile", SourceFile);
    fields("Selected", Selected);
}

// Covers the public lists and the index number. The lookup maps are left out, since they can be
// rebuilt from the lists.
void AssetSplitData::Describe(Fields& fields) {
    fields("CollectFiles", CollectFiles);
    fields("ABUseageFiles", ABUseageFiles);
    fields("LeastBundles", LeastBundles);
    fields("BaseBundles", BaseBundles);
    fields("FullBundles", FullBundles);
    fields("MussyBundles", MussyBundles);
    fields("NewBundles", NewBundles);
    fields("BulitInBaseAssetFolder", BulitInBaseAssetFolder);
    fields("BulitInBaseAssetI18N", BulitInBaseAssetI18N);
    fields("CurrentUseableIndex", CurrentUseableIndex);
    fields("BaseAudio", BaseAudio);
    fields("ExpandedAudio", ExpandedAudio);
}

// Fills the given slot once and returns the same map from then on, so later changes to the list do
// not show in it.
const AssetSplitData::ByName& AssetSplitData::Index(std::optional<ByName>& index,
                                                    const std::vector<BundleInfo>& bundles) {
    if (index) return *index;
    index.emplace();
    // `emplace` does not overwrite, which is why the first of two equal names stays. The entries
    // are copies.
    for (const BundleInfo& bundle : bundles) index->emplace(bundle.BundleName, bundle);
    return *index;
}

}  // namespace gamehost
