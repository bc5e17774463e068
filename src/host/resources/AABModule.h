#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetPackRequest.h"
#include "engine/scene/Routine.h"
#include "host/resources/ZipFileLst.h"

namespace gamehost {

/// The bundles in the store's asset packs, read in place. They go by their relative paths, such as
/// "Bundle/Assets/UI.bundle". Main thread only.
class AABModule {
public:
    /// The requests that have ended, well or not, by the pack's name.
    static inline std::map<std::string, std::shared_ptr<AssetPackRequest>, std::less<>> mDicPlayRequests;

    /// Forgets the requests of an earlier boot.
    static void Init() { mDicPlayRequests.clear(); }

    /// Asks the store for the pack and waits for the answer.
    static Routine RequestPack(AssetPackLayout layout);
    /// Where the pack's packed file lies; nothing unless the pack was delivered.
    static std::optional<FileRange> Locate(const AssetPackLayout& layout);
    /// The pack's index; nothing, and a logged error, when it is missing or damaged.
    static std::optional<ZipFileLst> ReadIndex(const AssetPackLayout& layout);

    // Both make the bundles of a requested pack known, in place of the earlier ones.
    static void LoadAssetBundlesConfig();
    static void LoadLuaBundlesConfig(bool x64);

    static bool IsFileExists(const std::string& assetName);
    static bool IsExistLuaAsset(const std::string& assetName);

    // A name that the index lacks is logged and gives nothing.
    static Handle<AssetBundle> ReadAssetBundleFromAAB(const std::string& assetName);
    static Handle<AssetBundle> ReadLuaBundleFromAAB(const std::string& assetName);
    static std::shared_ptr<AssetOperation> ReadAssetBundleCreateFromAAB(const std::string& assetName);
};

}  // namespace gamehost
