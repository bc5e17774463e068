#include "bindings/Bindings.h"
#include "engine/device/BootstrapLibrary.h"
#include "host/resources/VersionManager.h"
#include "host/update/UpdateManager.h"

namespace gamehost {

void BindUpdateManager(Module& globals) {
    globals.Class<UpdateManager, Behaviour>("UpdateManager")
        .HostName("Client.UpdateManager")
        // Reboots into the game while keeping the main scene: a fresh script state and a new game object; the
        // updater ends with it. A second call stops the first.
        .Method<&UpdateManager::BootGame>("BootGame")
        // Destroys the script host on the object.
        .Method<&UpdateManager::Shutdown>("Shutdown")
        // (versionFile) Names the version file, here and on the server, for a check that is yet to come.
        .Method<&UpdateManager::InitUpdateManager>("InitUpdateManager")
        // The folder of the compiled scripts, such as "Lua64".
        .Method<&UpdateManager::GetLuaPath>("GetLuaPath")
        // Always false: the stored switch has no effect in this build.
        .Method<&UpdateManager::IsDebugAutoUpdate>("IsDebugAutoUpdate")
        // (val) Stores the switch "is_debug_auto_update", which has no effect in this build.
        .Method<&UpdateManager::SetDebugAutoUpdate>("SetDebugAutoUpdate")
        // The text of the last failure of a checked download, or of unpacking on the main thread; empty before
        // one.
        .Method<&UpdateManager::GetLastError>("GetLastError")
        // (url, savePath, totalCallback, progressCallback) Downloads the file, resuming from what is on disk; the
        // callback gets (true, 0), or false and an error code, and the progress runs from 0 to 1.
        .Method<&UpdateManager::DwnloadFile>("DwnloadFile")
        // (patchPath, savePath, md5Path, totalCallback, singleCallback) Downloads the file as `DwnloadFile` does
        // and checks it against the MD5 text at `md5Path`; false with -1 when the text cannot be had, -2 for a
        // mismatch. A failing file is not deleted.
        .Method<&UpdateManager::DownloadPatchAsync>("DownloadPatchAsync")
        // (remoteUrl, savePath, md5Url, totalCallback, singleCallback) As `DownloadPatchAsync`, and the one
        // download that `StopDownloadByUrl` and `StopAllDownload` reach.
        .Method<&UpdateManager::DownloadAndCheckFile>("DownloadAndCheckFile")
        // (downloadUrl, savePath, callback) Fetches a small file into memory in one request and then replaces the
        // file as a whole; false with -1 for a failed request, -2 for a failed write.
        .Method<&UpdateManager::UpdateFileAsync>("UpdateFileAsync")
        // (apkPath, savePath, progress, callback) Downloads the app package as `DwnloadFile` does; the callback
        // gets whether it arrived.
        .Method<&UpdateManager::DownloadApkAsync>("DownloadApkAsync")
        // (apkPath, savePath, progress, callback) A routine, for the caller to start, that does what
        // `DownloadApkAsync` does.
        .Method<&UpdateManager::DoDownloadApkAsync>("DoDownloadApkAsync")
        // (filesStr, url, progress, callback) Fetches the files named by a JSON array out of the remote integrity
        // package into the persistent folder "AssetBundles"; the callback gets, once, whether every file arrived.
        // A failing file does not stop the later ones.
        .Method<&UpdateManager::DownloadINtegrityCheckFiles>("DownloadINtegrityCheckFiles")
        // (url, configUrl, abFile, timeout, callback) Replaces the bundles that the configuration lists as slices
        // of one combined file; the callback gets (true, 0), (false, -1) when the configuration or the file could
        // not be had, (false, 0) for a damaged slice, or (false, -2).
        .Method<&UpdateManager::StartDownloadHotfixAb>("StartDownloadHotfixAb")
        // (url) Stops the download of `DownloadAndCheckFile` of that address.
        .Method<&UpdateManager::StopDownloadByUrl>("StopDownloadByUrl")
        // Stops every download of `DownloadAndCheckFile`.
        .Method<&UpdateManager::StopAllDownload>("StopAllDownload")
        // (filePath) The file's MD5 in upper-case hexadecimal; nil, with an error logged, when it cannot be read.
        .Method<&UpdateManager::GetFileMD5>("GetFileMD5")
        // (file, md5) Whether the file has that MD5, in any letter case.
        .Method<&UpdateManager::CheckMd5>("CheckMd5")
        // (b) The bytes as a little-endian integer; further bytes are added on in the same way, and the sum wraps.
        .Method<&UpdateManager::ToInt>("ToInt")
        // (path, saveDir, complete, progress) Unpacks the zip archive into the folder on the main thread, a slice
        // each frame, up to the first failure, which `GetLastError` tells.
        .Method<&UpdateManager::StartDecompress>("StartDecompress")
        // (path, saveDir, complete, progress) Unpacks the zip archive into the folder on a worker, skipping what
        // its journal beside the archive holds.
        .Method<&UpdateManager::StartDecompressInThread>("StartDecompressInThread")
        // (zipPath, saveDir) Unpacks the zip archive into the folder at once; when any entry fails, every file
        // that it names is deleted from the folder, and false.
        .Method<&UpdateManager::Decompress>("Decompress")
        // (srcDir, destDir, complete, progress) Copies every file below a folder to the same place below another
        // on the main thread, replacing what is there, up to the first failure.
        .Method<&UpdateManager::StartCopyFiles>("StartCopyFiles")
        // (srcDir, destDir, complete, progress, flagFile) As `StartCopyFiles`, on a worker; a flag file that is
        // not empty is its journal, relative to the persistent folder.
        .Method<&UpdateManager::StartCopyFilesWithFlag>("StartCopyFilesWithFlag", Defaults(nullptr))
        // (apkPath) Starts installing the app package if it passes its signature check; false, with the reason
        // logged, when it does not start.
        .Method<&UpdateManager::InstallAPK>("InstallAPK")
        // Restarts the app after three seconds; an error when the phone cannot.
        .Method<&UpdateManager::RestartApp>("RestartApp")
        // Stages the patched native library of the persistent folder "patch" for the next start, after checking
        // it; one that fails is logged and deleted.
        .Method<&UpdateManager::PatchAndroidHotUpdate>("PatchAndroidHotUpdate")
        // The phone's native code type, such as "arm64-v8a"; an error where the phone lacks the native loader.
        .Method<&BootstrapLibrary::get_arch_abi>("get_arch_abi")
        // (dataPath, apkPath) Makes the next start look for native code in that folder, and gives the folder; an
        // error where the phone lacks the native loader.
        .Method<&BootstrapLibrary::use_data_dir>("use_data_dir")
        // Whether the last run crashed, as the native loader says; an error where the phone lacks it.
        .Method<&BootstrapLibrary::is_crash_before>("is_crash_before")
        // (text) The last line of a version text that is not blank, when it is well formed (dotted numbers); nil
        // otherwise.
        .Method<&VersionManager::ReadVersion>("ReadVersion")
        // (first, second) 1 when the first version is newer, -1 when the second is, 0 when they are equal; an
        // error when a part that it has to compare is no number.
        .Method<&VersionManager::CompareVersion>("CompareVersion")
        // The template of the game object that the boot loads; empty loads none.
        .Field<&UpdateManager::GamePrefabPath>("GamePrefabPath")
        // Whether `PatchAndroidHotUpdate` staged a library that needs a restart.
        .Getter<&UpdateManager::NeedRestart>("NeedRestart")
        // The one created last; nil once it is destroyed.
        .Getter<&UpdateManager::Instance>("Instance");
}

}  // namespace gamehost
