/*
 * Opens bundles from the first place that has them and remembers which files were absent from
 * disk. `Start` has to run before the hot-update folder counts, since without a version
 * `HotUpdatePath` gives nothing. `Open` and `OpenAsync` share one search and differ only in how
 * the engine loads the file.
 */
#include "host/resources/BundleLocator.h"

#include "base/Files.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/core/StoredSettings.h"
#include "host/resources/AABModule.h"
#include "host/resources/ApkFileReader.h"
#include "host/resources/AssetBundleEncryption.h"
#include "host/resources/MiniClientUtil.h"
#include "host/resources/StreamingAssetsHelper.h"
#include "host/resources/VersionManager.h"

namespace gamehost {
namespace {

std::string FullPath(std::string_view path) {
    return Format("{0}/{1}", Folders::Persistent, path);
}

/// Bundle names come from a manifest, and that may come from a server.
bool IsPersistentFile(const std::string& path) {
    return FileExists(FullPath(path)) && ContainedPath(Folders::Persistent, path);
}

/// A file that is remembered as missing stays so; one that has gone since is passed over.
bool IsKnownFile(std::unordered_map<std::string, bool>& memory, const std::string& path) {
    // A new path starts as true, so the first question reaches the disk. Once the answer is false,
    // `&&` stops there: a file that arrives later stays unseen until its entry is cleared.
    const auto answer = memory.try_emplace(path, true).first;
    return answer->second = answer->second && IsPersistentFile(path);
}

}  // namespace

void BundleLocator::Start() {
    if (ApkFileReader::FileExists(kWhitelistFile)) {
        const auto lines = StreamingAssetsHelper::ReadAllLines(kWhitelistFile);
        m_miniABErrorWhitelist = {lines.begin(), lines.end()};
    }
    if (StoredSettings::GetString("showAllMiniABError") == "true") m_showAllMiniABError = true;
    m_curVersion = VersionManager::ReadCurVersion();
}

void BundleLocator::Stop() {
    // The hot-update answers stay. Their keys contain the version, such as
    // "HotUpdate/1.2/Bundle/a.bundle", so a new version asks afresh, while the same one keeps its
    // misses.
    m_cachedPersistFiles.clear();
    m_curVersion.reset();
}

Handle<AssetBundle> BundleLocator::Open(const std::string& path) {
    // Files on disk begin with the head of noise, so loading starts at byte 12 while it is
    // enabled.
    if (const OptionalText file = FindFile(path, "sync"))
        return AssetBundle::LoadFromFile(*file, 0, AssetBundleEncryption::GetHeadOffset());
    return IsInPack(path) ? AABModule::ReadAssetBundleFromAAB(path) : nullptr;
}

std::shared_ptr<AssetOperation> BundleLocator::OpenAsync(const std::string& path) {
    if (const OptionalText file = FindFile(path, "async"))
        return AssetBundle::LoadFromFileAsync(*file, 0, AssetBundleEncryption::GetHeadOffset());
    return IsInPack(path) ? AABModule::ReadAssetBundleCreateFromAAB(path) : nullptr;
}

bool BundleLocator::Exists(const std::string& path) const {
    const OptionalText relocated = HotUpdatePath(path);
    // Goes past the memories and reports nothing, so it also sees a file that was written a moment
    // ago.
    return (relocated && IsPersistentFile(*relocated)) || IsPersistentFile(path) || AABModule::IsFileExists(path);
}

OptionalText BundleLocator::HotUpdatePath(const std::string& path) const {
    return m_curVersion ? OptionalText(Format("HotUpdate/{0}/{1}", m_curVersion, path)) : std::nullopt;
}

OptionalText BundleLocator::FindFile(const std::string& path, std::string_view manner) {
    if (const auto relocated = HotUpdatePath(path);
        relocated && IsKnownFile(m_cachedPersistHotUpdateFiles, *relocated)) {
        EngineLog::Warning("[PResourceManager HotUpdate] Loading assetbundle {0} relocated [{1}]->[{2}]", manner,
                           FullPath(path), FullPath(*relocated));
        return FullPath(*relocated);
    }
    return IsKnownFile(m_cachedPersistFiles, path) ? OptionalText(FullPath(path)) : std::nullopt;
}

/// The packs are the last place to look, so this also reports a bundle that is missing.
bool BundleLocator::IsInPack(const std::string& path) const {
    if (AABModule::IsFileExists(path)) return true;
    const std::string report = Format("bundle 【{0}】 not exist in streaming", path);
    // With everything downloaded a missing bundle is an error. Otherwise it is a warning, marked 旧
    // when the whitelist expects it, and 新 when it does not or when `m_showAllMiniABError` is set.
    if (MiniClientUtil::GetHasDownloadExpansiveFiles()) {
        EngineLog::Error(report);
    } else {
        const bool expected = !m_showAllMiniABError && m_miniABErrorWhitelist.contains(path);
        EngineLog::Warning("[微端][{0}]{1}", expected ? "旧" : "新", report);
    }
    return false;
}

}  // namespace gamehost
