#pragma once

#include "engine/scene/Routine.h"
#include "host/resources/requests/RequestTable.h"

namespace gamehost {

class ResDownloadTask;
class SceneObject;
class Transform;
struct CombineAbInfo;

/// Loads assets by path, through the manifest and the bundles. The letter case of a path does not count, except
/// where noted. No load throws for a missing or broken asset: that is logged, and gives nothing. Whatever has no
/// reference and no living holder is unloaded by the next sweep. Main thread only.
class PResourceManager {
public:
    using OnResourceLoaded = gamehost::OnResourceLoaded;

    /// Whether the last reading of the manifest succeeded.
    static inline bool Inited = false;
    static inline bool DebugLog = false;
    /// For scripts; the host does not read it.
    static inline bool MiniRemoteLoader = false;
    /// Seconds of game time between two sweeps.
    static inline float CheckRefInterval = 15;

    static Routine Init();
    /// A manifest that cannot be read is logged and leaves the earlier one in place.
    static Routine ReadManifest();
    /// The tick of each frame.
    static void Update();
    /// Unloads every bundle with its assets. Waiting callbacks are never called.
    static void Shutdown();

    /// An object template gives an instance, which holds it. Any other asset is held by `refObj`, or without one
    /// by itself.
    static Handle<Object> LoadObject(std::string_view path, Handle<Transform> parent = {},
                                     const ObjectClass* type = nullptr, Handle<Object> refObj = {});
    /// As `LoadObject`, but an asset without `refObj` has no holder. One that is loaded already is handed over
    /// inside the call, unless `delayIfLoaded` is set.
    static void LoadObjectAsync(std::string_view path, OnResourceLoaded callback, Handle<Transform> parent = {},
                                const ObjectClass* type = nullptr, Handle<Object> refObj = {},
                                bool delayIfLoaded = false);

    // The caller owns one reference. Null for a path that the manifest lacks. The first load's type stays.
    static std::shared_ptr<AssetRequest> LoadAsset(std::string_view path, const ObjectClass* type = nullptr);
    static std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view path, OnResourceLoaded callback = {},
                                                        const ObjectClass* type = nullptr,
                                                        bool delayIfLoaded = false);

    static void UnloadAsset(AssetRequest& req) { req.Release(); }
    // These two need the path exactly as the manifest writes it.
    static void UnloadAsset(const std::string& path);
    static void DequireAsset(const std::string& path, const Handle<Object>& refOb);

    // The caller owns one reference.
    static std::shared_ptr<BundleRequest> LoadBundle(const std::string& bundleName);
    static std::shared_ptr<BundleRequest> LoadBundleAsync(const std::string& bundleName);
    static void UnloadBundle(BundleRequest& req) { req.Release(); }

    /// The copy holds what its source, anything in it and everything above it hold, so that its assets live as
    /// long as it does.
    static void HoldLikeSource(SceneObject& copy, const SceneObject& source);

    /// Writes the references and holders of every asset to a file in the persistent data folder.
    static void DumpAsset();

    /// Relative to the persistent data folder.
    static std::string GetBundlePath(std::string_view bundleName);
    // By such a path, without any request: the caller must unload the bundle.
    static Handle<AssetBundle> LoadAssetBundleSync(const std::string& path);
    static std::shared_ptr<AssetOperation> LoadAssetBundleAsync(const std::string& path);

    static std::optional<std::vector<int>> GetBundleDependencies(const std::string& bundleName);
    static OptionalText GetBundleNameByIdx(int bundleIdx);
    /// Empty, with a logged error, for an asset that the manifest lacks.
    static std::string GetAssetBundleName(std::string_view asset);
    static bool IsAssetExist(std::string_view asset, bool checkBundleFile = false);
    /// "dir/name" for each script of a folder below the script folder.
    static std::vector<std::string> GetLuaFiles(const std::string& dir);
    /// See `AssetsManifest::AssetsIn`.
    static std::vector<std::string> AssetsIn(std::string_view folder, std::string_view ending);

    /// See `HotFix::Run`.
    static Routine StartDownloadHotfixAb(std::string url, std::string configUrl, std::string abFile, int timeout,
                                         Action<bool, int> callback);

    // A mini client's backup table; see `MiniBackups`. `Shutdown` leaves it alone.
    static Routine InitMini();
    static bool IsBundleInBackup(const std::string& bundleName);
    static std::shared_ptr<CombineAbInfo> GetAbBackupInfo(const std::string& bundleName);
    /// Empty: this build has no backup server.
    static std::string GetMiniBackupUrl() { return {}; }
    static std::shared_ptr<ResDownloadTask> StartDownloadTask(const std::string& abName);
    static std::shared_ptr<ResDownloadTask> GetDownloadTask(const std::string& abName);
};

}  // namespace gamehost
