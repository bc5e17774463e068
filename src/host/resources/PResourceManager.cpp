/*
 * Loads assets by path: the manifest names the bundles, the request table keeps one request for
 * each path, and the locator finds the files. Asset loads run through `Load`, which joins a
 * request that exists or makes a new one. The objects at file scope are shared by the methods, so
 * `Init` has to run before loads; `Shutdown` leaves the backups alone. A load's claim ends with
 * `Release`, while `Require` ties the asset to an object that uses it.
 */
#include "host/resources/PResourceManager.h"

#include <algorithm>

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/scene/Transform.h"
#include "host/core/BootDisplay.h"
#include "host/core/LuaConst.h"
#include "host/core/LuaManager.h"
#include "host/resources/AssetsManifest.h"
#include "host/resources/BundleLocator.h"
#include "host/resources/MiniClientUtil.h"
#include "host/resources/ResourceManager.h"
#include "host/resources/VersionManager.h"
#include "host/resources/download/HotFix.h"
#include "host/resources/download/MiniBackups.h"
#include "host/resources/tags/AssetTagManager.h"

namespace gamehost {
namespace {

AssetsManifest manifest;
BundleLocator locator;
RequestTable requests;
MiniBackups backups;

void ReportUnknownAsset(const std::string& path) {
    const auto host = LuaManager::Instance();
    if (host && host->HasFunction("IGNORE_I18N_ERROR_MGR.log_error_if_not_ignore")) {
        host->CallFunction("IGNORE_I18N_ERROR_MGR.log_error_if_not_ignore2", {path});
    } else {
        EngineLog::Error("Asset:{0} is not in asset_manifest.json", path);
    }
}

/// The bundle at that index, then those that it needs; none when one of the indexes is bad.
std::vector<std::string> BundlesToOpen(int index) {
    // The manifest lists indirect needs too, so one level is enough. With bundles ui, font, tex,
    // index 0 and needs [2] give ui, tex; needs [2, 7] give nothing, since a partial set would
    // leave the asset without something it needs.
    const auto* bundle = manifest.BundleAt(index);
    if (!bundle) return {};
    std::vector names{bundle->name};
    if (!bundle->deps) return names;
    for (const int needed : *bundle->deps) {
        if (!manifest.BundleAt(needed)) return {};
        names.push_back(manifest.BundleAt(needed)->name);
    }
    return names;
}

std::shared_ptr<AssetRequest> NewRequest(const std::string& path, const ObjectClass* type, bool async) {
    const std::optional<int> index = manifest.BundleIndexOf(path);
    if (!index) return ReportUnknownAsset(path), nullptr;
    auto bundles = BundlesToOpen(*index);
    if (bundles.empty())
        return EngineLog::Error("Asset:{0} has a bad bundle index in the manifest", path), nullptr;

    std::shared_ptr<AssetRequest> request;
    if (async) {
        request = std::make_shared<AssetRequestAsync>(std::move(bundles));
    } else {
        request = std::make_shared<AssetRequestSync>(std::move(bundles));
    }
    request->Name = path;
    request->AssetType = type;
    requests.AddAsset(request);
    if (PResourceManager::DebugLog) {
        EngineLog::Info("LoadAsset:[{0}] [type:{1}] [loadType:{2}]", path, type ? type->name : "",
                        (type ? *type : ClassOf<Object>()).name);
    }
    return request;
}

std::shared_ptr<AssetRequest> Load(std::string_view path, const ObjectClass* type, bool async,
                                   RequestTable::Waiter waiter) {
    // Spellings that differ only in case have to meet in one request, hence the lookup by the
    // manifest's spelling.
    const std::string resolved = manifest.ResolvePath(path);
    auto request = requests.FindAsset(resolved);
    // `type` counts only here: a request that exists keeps the type of its first load.
    if (!request) request = NewRequest(resolved, type, async);
    if (request) {
        requests.Join(request, async, std::move(waiter));
    } else {
        // Without a request the waiter is answered at once, so a callback can run before the load
        // call returns.
        waiter.callback(false, nullptr);
    }
    return request;
}

/// Empty when a creation step destroyed the instance.
Handle<Object> InstantiateHolder(AssetRequest& request, SceneObject& original, const Handle<Transform>& parent) {
    Handle<Object> instance = original.Instantiate(parent ? &parent->Owner() : nullptr);
    request.Require(instance);
    return instance;
}

/// The object, its components and everything below it.
void AddHierarchy(std::vector<const Object*>& objects, const SceneObject& object) {
    objects.push_back(&object);
    objects.insert(objects.end(), object.Components().begin(), object.Components().end());
    for (const SceneObject* child : object.Children()) AddHierarchy(objects, *child);
}

}  // namespace

// Start-up and shutdown

Routine PResourceManager::Init() {
    co_await BootDisplay::ShowStep();
    co_await ReadManifest();
    // Runs even after a bad manifest, because `ReadManifest` logs the error and does not pass it
    // on; `Inited` tells the outcome.
    locator.Start();
}

Routine PResourceManager::ReadManifest() {
    const auto text = ResourceManager::ReadTextFromPersistOrStreamingAssetSync(VersionManager::ASSET_VERSION_FILE);
    co_await BootDisplay::ShowStep();
    try {
        // The assignment happens only when `Parse` returns, so a bad text leaves the earlier
        // manifest in place.
        manifest =
            AssetsManifest::Parse(text, LuaManager::IsX64() ? "Assets/Media/Lua64/" : "Assets/Media/Lua32/");
        Inited = true;
    } catch (const Error& error) {
        Inited = false;
        EngineLog::Error("资源ReadManifest初始化失败：\n{0} \n{1}", error, error.StackText());
    }
}

void PResourceManager::Update() {
    requests.Tick();
}

void PResourceManager::Shutdown() {
    // With the manifest empty, no new asset request can be made until `Init` has read it again.
    manifest = {};
    requests.Clear();
    locator.Stop();
    MiniClientUtil::Dispose();
    Inited = false;
}

// Loads

Handle<Object> PResourceManager::LoadObject(std::string_view path, Handle<Transform> parent,
                                            const ObjectClass* type, Handle<Object> refObj) {
    const auto request = LoadAsset(path, type);
    if (!request) return {};
    // Runs on each way out, after the return value is built. On success `Require` has named a
    // holder by then, so the asset is at no moment without a claim.
    const ScopeExit release([&] { request->Release(); });
    Handle<Object> asset = request->asset;
    if (!asset) return {};

    // A scene object is copied and the copy becomes the holder, so `refObj` plays no part. Other
    // assets are shared as they are and held by `refObj`; without it the asset stands in as its
    // own holder.
    if (const auto original = asset.As<SceneObject>()) {
        AssetTagManager::TryAddMarker(original, path);
        return InstantiateHolder(*request, *original, parent);
    }
    if (refObj) {
        AssetTagManager::TryAddMarker(refObj, path);
    } else {
        EngineLog::Warning("{0} refObj is null, use self instead", path);
    }
    request->Require(refObj ? refObj : asset);
    return asset;
}

void PResourceManager::LoadObjectAsync(std::string_view path, OnResourceLoaded callback, Handle<Transform> parent,
                                       const ObjectClass* type, Handle<Object> refObj, bool delayIfLoaded) {
    const auto handOver = [path = std::string(path), callback = std::move(callback), parent = std::move(parent),
                           refObj = std::move(refObj)](bool, Handle<Object> result) {
        // Looked up anew, because `Shutdown` may have cleared the table since; the callback then
        // gets false.
        const auto request = requests.FindAsset(manifest.ResolvePath(path));
        if (!request || !result) return callback(false, nullptr);
        if (const auto original = result.As<SceneObject>()) {
            result = InstantiateHolder(*request, *original, parent);
        } else if (refObj) {
            request->Require(refObj);
        } else {
            EngineLog::Warning("【资源加载】{0} refObj is null", path);
        }
        callback(static_cast<bool>(result), result);
    };
    // `borrows` fits a waiter that does not call `Release`: `handOver` leaves only the holder
    // behind.
    Load(path, type, true, {.callback = handOver, .borrows = true, .delayIfLoaded = delayIfLoaded});
}

std::shared_ptr<AssetRequest> PResourceManager::LoadAsset(std::string_view path, const ObjectClass* type) {
    // Leaves a claim with the caller, who gives it back through `Release` or `UnloadAsset`.
    return Load(path, type, false, {});
}

std::shared_ptr<AssetRequest> PResourceManager::LoadAssetAsync(std::string_view path, OnResourceLoaded callback,
                                                               const ObjectClass* type, bool delayIfLoaded) {
    return Load(path, type, true, {.callback = std::move(callback), .delayIfLoaded = delayIfLoaded});
}

void PResourceManager::UnloadAsset(const std::string& path) {
    // Takes the path in the manifest's spelling, since it is not resolved here; a path without a
    // request is passed over.
    if (const auto request = requests.FindAsset(path)) request->Release();
}

void PResourceManager::DequireAsset(const std::string& path, const Handle<Object>& refOb) {
    if (const auto request = requests.FindAsset(path)) request->Dequire(refOb);
}

std::shared_ptr<BundleRequest> PResourceManager::LoadBundle(const std::string& bundleName) {
    return requests.LoadBundle(bundleName, false);
}

std::shared_ptr<BundleRequest> PResourceManager::LoadBundleAsync(const std::string& bundleName) {
    return requests.LoadBundle(bundleName, true);
}

void PResourceManager::HoldLikeSource(SceneObject& copy, const SceneObject& source) {
    std::vector<const Object*> objects;
    // Objects above the source count as well, since one of them may be the holder, as when a
    // button is copied out of a panel that was loaded whole.
    for (const SceneObject* above = source.Parent(); above; above = above->Parent()) objects.push_back(above);
    AddHierarchy(objects, source);
    std::ranges::sort(objects);
    requests.HoldLike(copy, objects);
}

void PResourceManager::DumpAsset() {
    const std::string stamp = DateTime::Now().ToString("yyyy-MM-dd_HH-mm-ss");
    const fs::path file = Folders::Persistent / Format("assets_dump_{0}.txt", stamp);
    ReplaceFile(file, requests.Dump()).OrThrow();
    EngineLog::Info("生成资源引用快照成功:{0}", file);
}

// Bundle files and the manifest

std::string PResourceManager::GetBundlePath(std::string_view bundleName) {
    // "lua_ui" goes to the folder in `LuaConst::osDir`, "ui.bundle" becomes "Bundle/ui.bundle".
    // The test for "lua" respects letter case.
    return Format("{0}/{1}", bundleName.starts_with("lua") ? LuaConst::osDir : "Bundle", bundleName);
}

Handle<AssetBundle> PResourceManager::LoadAssetBundleSync(const std::string& path) {
    // Opens the file directly, past the request table, so the load is not shared with other
    // callers here. `path` is one from `GetBundlePath`, not a bare bundle name.
    return locator.Open(path);
}

std::shared_ptr<AssetOperation> PResourceManager::LoadAssetBundleAsync(const std::string& path) {
    return locator.OpenAsync(path);
}

std::optional<std::vector<int>> PResourceManager::GetBundleDependencies(const std::string& bundleName) {
    const auto* bundle = manifest.FindBundle(bundleName);
    return bundle ? bundle->deps : std::nullopt;
}

OptionalText PResourceManager::GetBundleNameByIdx(int bundleIdx) {
    const auto* bundle = manifest.BundleAt(bundleIdx);
    return bundle ? OptionalText(bundle->name) : std::nullopt;
}

std::string PResourceManager::GetAssetBundleName(std::string_view asset) {
    // An unknown asset becomes index -1, which `BundleAt` answers with null, so it ends in the
    // error below just like an index past the end.
    if (const auto name = GetBundleNameByIdx(manifest.BundleIndexOf(manifest.ResolvePath(asset)).value_or(-1)))
        return *name;
    EngineLog::Error("找不到包含{0}的bundle", asset);
    return {};
}

bool PResourceManager::IsAssetExist(std::string_view asset, bool checkBundleFile) {
    // Looks for the asset's own bundle only, not for those it needs. An asset that the manifest
    // lacks is logged on this way but not on the other.
    if (checkBundleFile) return locator.Exists(GetBundlePath(GetAssetBundleName(asset)));
    return manifest.BundleIndexOf(manifest.ResolvePath(asset)).has_value();
}

std::vector<std::string> PResourceManager::GetLuaFiles(const std::string& dir) {
    const auto* known = manifest.LuaFiles(dir);
    if (!known) return EngineLog::Error("cannot GetLuaFiles({0})", dir), std::vector<std::string>();
    // A copy, so callers may change it and keep it after the manifest is replaced.
    std::vector<std::string> files = *known;
    EngineLog::Info("GetLuaFiles({0}), length:{1}", dir, files.size());
    return files;
}

std::vector<std::string> PResourceManager::AssetsIn(std::string_view folder, std::string_view ending) {
    return manifest.AssetsIn(folder, ending);
}

// Hot fixes and backups

Routine PResourceManager::StartDownloadHotfixAb(std::string url, std::string configUrl, std::string abFile,
                                                int timeout, Action<bool, int> callback) {
    return HotFix::Run(std::move(url), std::move(configUrl), std::move(abFile), timeout, std::move(callback));
}

Routine PResourceManager::InitMini() {
    return backups.Read();
}

bool PResourceManager::IsBundleInBackup(const std::string& bundleName) {
    return backups.Find(bundleName) != nullptr;
}

std::shared_ptr<CombineAbInfo> PResourceManager::GetAbBackupInfo(const std::string& bundleName) {
    return backups.Find(bundleName);
}

std::shared_ptr<ResDownloadTask> PResourceManager::StartDownloadTask(const std::string& abName) {
    // The address is asked for at each call, so a change counts from the next start.
    return backups.StartTask(abName, GetMiniBackupUrl());
}

std::shared_ptr<ResDownloadTask> PResourceManager::GetDownloadTask(const std::string& abName) {
    return backups.FindTask(abName);
}

}  // namespace gamehost
