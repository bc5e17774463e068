/*
 * Declares an asset that stores bundle sets as lists and offers four of them as maps by bundle
 * name. Each map has an optional of its own that stays empty until its accessor is first called,
 * so the lists must be complete before then. `NewBundles` has no such map.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Asset.h"

namespace gamehost {

/// Which bundles a game's own build tools put into the minimal, base, full and scattered sets of content.
class AssetSplitData : public Asset {
public:
    static constexpr std::string_view SPLIT_DATA_PATH = "Assets/Scripts/AssetAlloctor/AssetSplitData.asset";
    static constexpr std::string_view SPLIT_DATA_PATH_OS = "Assets/Scripts/AssetAlloctor/AssetSplitDataOS.asset";
    static constexpr std::string_view ALLOCATOR_DATA_PATH = "Build/Allocation.json";
    static constexpr std::string_view STATISTICS_DATA_PATH = "StatisticsData";
    static constexpr std::string_view AB_USEAGE_DATA_PATH = "ABUseageData";
    static constexpr std::string_view BUNDLE_FILE_PATH = "AssetBundles";
    static constexpr std::string_view ASSET_BUNDLE_FILE = "Build/asset_bundle_index.json";
    static constexpr std::string_view ASSET_LEVEL_FILE = "Build/asset_bundle_level.json";
    static constexpr std::string_view ASSET_MANUAL_LEVEL_FILE = "Build/asset_bundle_manual_level.json";
    // Shared by all instances and writable, unlike the constants above. Neither this nor the next
    // one is described, so they are not part of the saved asset.
    static inline std::string AUDIO_FILE_PATH;
    static inline std::vector<std::string> mBulitInAutoI18NBundles;

    // One bundle with its assets, the automatically picked ones kept apart. `Count` is a stored
    // number, not derived here from the two lists.
    struct BundleInfo {
        std::string BundleName;
        std::vector<std::string> Assets;
        std::vector<std::string> AutoPicks;
        int Count = 0;
        std::string SourceFile;
        bool Selected = false;

        void Describe(Fields& fields);
    };
    using ByName = std::map<std::string, BundleInfo>;

    // Each is built on first use and kept; the first entry of a name counts.
    const ByName& LeastDic() { return Index(m_leastDic, LeastBundles); }
    // Not const, because the first call fills the slot. The reference stays good as long as this
    // object does and the slot is not reset.
    const ByName& BaseDic() { return Index(m_baseDic, BaseBundles); }
    const ByName& FullDic() { return Index(m_fullDic, FullBundles); }
    const ByName& MussyDic() { return Index(m_mussyDic, MussyBundles); }

    void Describe(Fields& fields) override;

    std::vector<std::string> CollectFiles, ABUseageFiles;
    std::vector<BundleInfo> LeastBundles, BaseBundles, FullBundles, MussyBundles, NewBundles;
    std::vector<std::string> BulitInBaseAssetFolder, BulitInBaseAssetI18N;
    std::int64_t CurrentUseableIndex = 0;
    std::vector<std::string> BaseAudio, ExpandedAudio;

private:
    // Static, so slot and list come in as arguments; each accessor must pass the two that belong
    // together.
    static const ByName& Index(std::optional<ByName>& index, const std::vector<BundleInfo>& bundles);

    // An empty optional means not built yet, which differs from a built map without entries: that
    // one is not built again.
    std::optional<ByName> m_leastDic, m_baseDic, m_fullDic, m_mussyDic;
};

}  // namespace gamehost
