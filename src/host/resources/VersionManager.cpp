#include "host/resources/VersionManager.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/core/StoredSettings.h"
#include "host/resources/MiniClientUtil.h"
#include "host/resources/ResourceManager.h"
#include "host/resources/StreamingAssetsHelper.h"

namespace gamehost {
namespace {

void RemovePersistent(std::initializer_list<std::string_view> names) {
    Status first;
    for (const std::string_view name : names) {
        std::error_code error;
        fs::remove_all(Folders::Persistent / name, error);
        if (error && first) first = Fail("cannot delete {0}: {1}", Folders::Persistent / name, error.message());
    }
    first.OrThrow();
}

OptionalText VersionIn(const VersionManager::Lines& lines) {
    if (!lines || lines->empty() || !VersionManager::IsWellFormed(lines->back())) return std::nullopt;
    return lines->back();
}

int PartOf(const std::vector<std::string_view>& parts, std::size_t index) {
    const auto number = index < parts.size() ? ParseNumber<int>(parts[index]) : 0;
    if (!number) throw Error("{0} is not a version", Quoted(Join(parts, ".")));
    return *number;
}

}  // namespace

VersionManager::Lines VersionManager::ParseContent(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> lines;
    for (const std::string_view line : Split(text, '\n'))
        if (!Trim(line).empty()) lines.emplace_back(Trim(line));
    return lines;
}

VersionManager::Lines VersionManager::ReadPersistVersion() {
    const fs::path file = Folders::Persistent / VERSION_FILE;
    if (!FileExists(file)) return std::nullopt;
    return ParseContent(ReadText(file).ValueOr("")).value_or(std::vector<std::string>());
}

VersionManager::Lines VersionManager::ReadStreamingVersion() {
    return ParseContent(StreamingAssetsHelper::Version());
}

VersionManager::Lines VersionManager::ReadLocalVersion() {
    const Lines persistent = ReadPersistVersion();
    return persistent ? persistent : ReadStreamingVersion();
}

OptionalText VersionManager::ReadCurVersion() {
    const OptionalText persistent = VersionIn(ReadPersistVersion());
    return persistent ? persistent : VersionIn(ReadStreamingVersion());
}

OptionalText VersionManager::ReadVersion(std::string_view text) {
    return VersionIn(ParseContent(text));
}

bool VersionManager::IsWellFormed(std::string_view version) {
    return std::ranges::all_of(Split(version, '.'), [](auto part) { return ParseNumber<int>(part).has_value(); });
}

int VersionManager::CompareVersion(std::string_view first, std::string_view second) {
    const auto firstParts = Split(first, '.');
    const auto secondParts = Split(second, '.');
    for (std::size_t i = 0; i < std::max(firstParts.size(), secondParts.size()); ++i) {
        const int a = PartOf(firstParts, i);
        const int b = PartOf(secondParts, i);
        if (a != b) return a > b ? 1 : -1;
    }
    return 0;
}

void VersionManager::CheckFirstStartApp() {
    if (StoredSettings::GetInt("IsFirstStart") != 0) return;
    StoredSettings::DeleteKey("download_patch_dir");
    StoredSettings::DeleteKey("download_version_new_url");
    ClearPatchFiles();
    StoredSettings::SetInt("IsFirstStart", 1);
}

void VersionManager::CheckVersion() {
    const Lines lines = ReadPersistVersion();
    if (!lines) return;
    const OptionalText persistent = VersionIn(lines);
    if (!persistent) {
        EngineLog::Error("The downloaded version.txt holds no version, so the patch files are cleared");
        return ClearPatchFiles();
    }
    // The manifest and the audio beside version.txt came with the version that it names, and would not match
    // the bundles of another.
    const fs::path versions = Folders::Persistent / "HotUpdate";
    if (FolderExists(versions) && !FolderExists(versions / *persistent)) {
        EngineLog::Error("The downloaded version {0} is not installed, so the patch files are cleared",
                         persistent);
        return ClearPatchFiles();
    }
    const OptionalText packaged = VersionIn(ReadStreamingVersion());
    if (!packaged) return EngineLog::Error("The packaged version.txt holds no version");

    EngineLog::Info("CheckVersion: {0};{1}", packaged, persistent);
    const int order = CompareVersion(*packaged, *persistent);
    if (order < 0) return;
    if (order == 0 && MiniClientUtil::ClientMiniState() < MiniClientUtil::kFullInstallation)
        return RemovePersistent({"Lua32", "Lua64"});
    EngineLog::Info("覆盖安装完整包，删除之前persist下载文件");
    ClearPatchFiles();
}

void VersionManager::CheckFullToMiniclient() {
    if (!StreamingAssetsHelper::ReadAllText(MINI_CONFIG_FILE).empty()) return;
    ResourceManager::ReadFileFromPersistentPathSync(MINI_CONFIG_FILE, [](const OptionalText& text) {
        if (text.value_or("").empty()) return;
        EngineLog::Info("整包覆盖微端包，删除之前persist下载文件");
        ClearPatchFiles();
    });
}

void VersionManager::ClearPatchFiles() {
    MiniClientUtil::Dispose();
    RemovePersistent({MINI_CONFIG_FILE, ASSET_VERSION_FILE, VERSION_FILE, "Download", "drumo.apk", "Audio",
                      "Lua32", "Lua64", "Bundle", "HotUpdate", I18N_VERSION_FILE, I18N_FIXED_FILE,
                      "i18n_full_version", "Tags", "aab_unzip_audio", "aab_unzip_asset", "server_list.json",
                      "server_list.zip"});
}

void VersionManager::CheckAndClearOldVersionFiles() {
    if (!FileExists(Folders::Persistent / VERSION_FILE)) return;
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(Folders::Persistent), {})) {
        const fs::path ending = file.extension();
        if (!FileExists(file) || !(ending.empty() || ending == ".zip" || ending == ".manifest")) continue;
        fs::remove(file);
        EngineLog::Info("ClearOldVersionFiles delete:{0}", file.filename());
    }
    ClearPatchFiles();
}

}  // namespace gamehost
