#include "host/update/InstalledContent.h"

#include "base/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/Guard.h"
#include "engine/core/StoredSettings.h"
#include "host/core/BootDisplay.h"
#include "host/core/LuaManager.h"
#include "host/resources/AABModule.h"
#include "host/resources/StreamingAssetsHelper.h"
#include "host/resources/VersionManager.h"

namespace gamehost {
namespace {

constexpr std::size_t kAudioFilesAFrame = 3;

Status CopyOut(const FileRange& pack, const ZipFileInfo& entry, const fs::path& folder) {
    const auto target = ContainedPath(folder, entry.name);
    if (!target) return Fail("the name leads out of {0}", folder);
    const auto data = pack.Slice(entry.offset, entry.size);
    if (!data) return Fail("the pack is shorter than its index");
    auto file = File::Create(*target);
    return file ? file->WriteFrom(*data->file, data->offset, data->size) : Failure{file.Reason()};
}

/// The version checks clear the unpacked audio along with the patches, and so miss an install that has none.
void ClearAudioOfFormerPackage() {
    constexpr std::string_view kPackageKey = "audio_package_version";
    const std::string version = StreamingAssetsHelper::Version();
    if (StoredSettings::GetString(kPackageKey) == version) return;
    if (!VersionManager::ReadPersistVersion()) {
        fs::remove(Folders::Persistent / InstalledContent::kAudioMarker);
        fs::remove_all(Folders::Persistent / kAudioPack.folder);
    }
    StoredSettings::SetString(kPackageKey, version);
}

/// The marker comes last, so a start that does not get that far is followed by one that unpacks everything again.
Routine UnzipAudio() {
    const auto index = AABModule::ReadIndex(kAudioPack);
    const auto pack = AABModule::Locate(kAudioPack);
    if (!index || !pack) co_return;

    const fs::path folder = Folders::Persistent / kAudioPack.folder;
    fs::create_directories(folder);
    BootDisplay::SetLoadingText("正在解压音频");
    const std::vector<ZipFileInfo>& files = index->content;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const Status copied = CopyOut(*pack, files[i], folder); !copied)
            co_return EngineLog::Error("Cannot unpack the audio file {0}: {1}", files[i].name, copied.Reason());
        if (i % kAudioFilesAFrame != 0) continue;
        BootDisplay::SetProgress(static_cast<float>(i) / static_cast<float>(files.size()));
        co_await NextFrame{};
    }
    File::Create(Folders::Persistent / InstalledContent::kAudioMarker).OrThrow();
}

}  // namespace

void InstalledContent::ClearStalePatches() {
    // A patch file that cannot be deleted is no reason to stop the boot.
    Guard(VersionManager::CheckFirstStartApp);
    Guard(VersionManager::CheckVersion);
    Guard(VersionManager::CheckFullToMiniclient);
    Guard(ClearAudioOfFormerPackage);
}

Routine InstalledContent::Open() {
    AABModule::Init();
    const bool x64 = LuaManager::IsX64();
    const bool lacksAudio = !FileExists(Folders::Persistent / kAudioMarker);
    if (lacksAudio) co_await AABModule::RequestPack(kAudioPack);
    co_await AABModule::RequestPack(kAssetPack);
    co_await AABModule::RequestPack(x64 ? kLua64Pack : kLua32Pack);
    if (lacksAudio) co_await UnzipAudio();
    AABModule::LoadAssetBundlesConfig();
    AABModule::LoadLuaBundlesConfig(x64);
}

}  // namespace gamehost
