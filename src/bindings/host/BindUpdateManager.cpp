#include "bindings/Bindings.h"
#include "engine/device/BootstrapLibrary.h"
#include "host/resources/VersionManager.h"
#include "host/update/UpdateManager.h"

namespace gamehost {

void BindUpdateManager(Module& globals) {
    globals.Class<UpdateManager, Behaviour>("UpdateManager")
        .HostName("Client.UpdateManager")
        .Method<&UpdateManager::BootGame>("BootGame")
        .Method<&UpdateManager::Shutdown>("Shutdown")
        .Method<&UpdateManager::InitUpdateManager>("InitUpdateManager")
        .Method<&UpdateManager::GetLuaPath>("GetLuaPath")
        .Method<&UpdateManager::IsDebugAutoUpdate>("IsDebugAutoUpdate")
        .Method<&UpdateManager::SetDebugAutoUpdate>("SetDebugAutoUpdate")
        .Method<&UpdateManager::GetLastError>("GetLastError")
        .Method<&UpdateManager::DwnloadFile>("DwnloadFile")
        .Method<&UpdateManager::DownloadPatchAsync>("DownloadPatchAsync")
        .Method<&UpdateManager::DownloadAndCheckFile>("DownloadAndCheckFile")
        .Method<&UpdateManager::UpdateFileAsync>("UpdateFileAsync")
        .Method<&UpdateManager::DownloadApkAsync>("DownloadApkAsync")
        .Method<&UpdateManager::DoDownloadApkAsync>("DoDownloadApkAsync")
        .Method<&UpdateManager::DownloadINtegrityCheckFiles>("DownloadINtegrityCheckFiles")
        .Method<&UpdateManager::StartDownloadHotfixAb>("StartDownloadHotfixAb")
        .Method<&UpdateManager::StopDownloadByUrl>("StopDownloadByUrl")
        .Method<&UpdateManager::StopAllDownload>("StopAllDownload")
        .Method<&UpdateManager::GetFileMD5>("GetFileMD5")
        .Method<&UpdateManager::CheckMd5>("CheckMd5")
        .Method<&UpdateManager::ToInt>("ToInt")
        .Method<&UpdateManager::StartDecompress>("StartDecompress")
        .Method<&UpdateManager::StartDecompressInThread>("StartDecompressInThread")
        .Method<&UpdateManager::Decompress>("Decompress")
        .Method<&UpdateManager::StartCopyFiles>("StartCopyFiles")
        .Method<&UpdateManager::StartCopyFilesWithFlag>("StartCopyFilesWithFlag", Defaults(nullptr))
        .Method<&UpdateManager::InstallAPK>("InstallAPK")
        .Method<&UpdateManager::RestartApp>("RestartApp")
        .Method<&UpdateManager::PatchAndroidHotUpdate>("PatchAndroidHotUpdate")
        .Method<&BootstrapLibrary::get_arch_abi>("get_arch_abi")
        .Method<&BootstrapLibrary::use_data_dir>("use_data_dir")
        .Method<&BootstrapLibrary::is_crash_before>("is_crash_before")
        .Method<&VersionManager::ReadVersion>("ReadVersion")
        .Method<&VersionManager::CompareVersion>("CompareVersion")
        .Field<&UpdateManager::GamePrefabPath>("GamePrefabPath")
        .Getter<&UpdateManager::NeedRestart>("NeedRestart")
        .Getter<&UpdateManager::Instance>("Instance");
}

}  // namespace gamehost
