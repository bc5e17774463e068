#include "app/pack/PatchWriter.h"

#include <algorithm>

#include "app/pack/Staging.h"
#include "app/pack/WriteZip.h"
#include "base/Json.h"
#include "base/Md5.h"
#include "base/Text.h"
#include "host/i18n/I18N_Config.h"
#include "host/resources/VersionManager.h"
#include "host/resources/ZipFileLst.h"
#include "host/update/InstalledContent.h"
#include "host/update/VersionCheck.h"

namespace gamehost {
namespace {

/// What the updater moves from the version's folder into the persistent folder itself.
constexpr std::string_view kInstallFolder = "Install/";

/// The packaged files that are looked for in the persistent folder, and cleared from it with the patches.
bool IsPatchable(std::string_view name) {
    constexpr std::string_view kFiles[] = {VersionManager::VERSION_FILE, VersionManager::ASSET_VERSION_FILE,
                                           VersionManager::I18N_VERSION_FILE, VersionManager::I18N_FIXED_FILE,
                                           "server_list.json"};
    return std::ranges::count(kFiles, name) > 0 || name.starts_with("Tags/");
}

/// A patch holds every language, so all of them have its version.
fs::path StageLanguageVersions(const StagedGame& game) {
    json::object versions;
    for (const EnumEntry& language : EnumEntries<EnLanguage>())
        versions[*I18N_Config::CodeOf(static_cast<EnLanguage>(language.value))] = game.Version();
    fs::path file = game.Folder() / I18N_Config::I18N_VERSION_FILE;
    StageFile(file, AsBytes(ToJson(versions)));
    return file;
}

ZipEntries ListEntries(const StagedGame& game) {
    ZipEntries entries;
    for (const AssetPackLayout& pack : kAssetPacks) {
        const std::string_view place = pack.folder == kAudioPack.folder ? kInstallFolder : "";
        for (const std::string& name : game.List(pack.folder))
            entries[Format("{0}{1}/{2}", place, pack.folder, name)] = game.Folder() / pack.folder / name;
    }
    entries[Format("{0}{1}", kInstallFolder, I18N_Config::I18N_VERSION_FILE)] = StageLanguageVersions(game);
    for (const std::string& name : game.List("Packaged"))
        if (IsPatchable(name)) entries[Format("{0}{1}", kInstallFolder, name)] = game.PackagedFolder() / name;

    // Without it, an install that never got its own audio unpacked would later put that over the patch's.
    const fs::path marker = game.Folder() / InstalledContent::kAudioMarker;
    StageFile(marker, {});
    entries[Format("{0}{1}", kInstallFolder, InstalledContent::kAudioMarker)] = marker;
    return entries;
}

}  // namespace

void WritePatch(const StagedGame& game, const fs::path& folder) {
    const fs::path platform = folder / VersionCheck::kPlatform;
    const fs::path archive = platform / Format("{0}.zip", game.Version());
    fs::create_directories(platform);
    WriteZip(archive, ListEntries(game), Compression::Deflate);
    if (!std::in_range<std::int32_t>(fs::file_size(archive)))
        throw Error("{0}: a patch of 2 GiB or more cannot be downloaded", archive);

    ReplaceFile(archive.native() + ".md5", ToUpper(*Md5::OfFile(archive))).OrThrow();
    ReplaceFile(platform / VersionManager::VERSION_FILE, game.Version() + "\n").OrThrow();
}

}  // namespace gamehost
