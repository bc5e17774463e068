#pragma once

#include "engine/scene/Behaviour.h"
#include "host/update/AppInstaller.h"
#include "host/update/Downloads.h"

namespace gamehost {

/// Decides, once a boot, whether the game starts at once or the updater script runs first, and offers that script
/// its primitives. Those that take callbacks return at once and end with this component; any callback may be
/// absent. Each group names the unit that does its work and states its contract.
class UpdateManager : public Behaviour {
public:
    using OnComplete = Downloads::OnComplete;

    static constexpr std::string_view BootScript = "autoupdate/boot_update.lua";

    static Handle<UpdateManager> Instance() { return s_instance; }

    /// The reboot that keeps the main scene: a fresh script state and a new game object. The updater ends with it.
    void BootGame();
    /// Destroys the script host.
    void Shutdown();
    /// Names the version file, here and on the server, for a check that is yet to come.
    void InitUpdateManager(std::string versionFile) { m_versionFile = std::move(versionFile); }
    std::string GetLuaPath() const;
    /// The stored switch has no effect in this build.
    bool IsDebugAutoUpdate() const { return false; }
    void SetDebugAutoUpdate(bool val);
    /// Of the checked downloads, and of unpacking on the main thread.
    const std::string& GetLastError() const { return m_lastError; }

    // `Downloads`
    void DwnloadFile(const std::string& url, const std::string& savePath, const OnComplete& totalCallback,
                     const Action<float>& progressCallback);
    void DownloadPatchAsync(const std::string& patchPath, const std::string& savePath, const std::string& md5Path,
                            const OnComplete& totalCallback, const Action<float>& singleCallback);
    /// The one download that can be stopped.
    void DownloadAndCheckFile(const std::string& remoteUrl, const std::string& savePath, const std::string& md5Url,
                              const OnComplete& totalCallback, const Action<float>& singleCallback);
    void UpdateFileAsync(const std::string& downloadUrl, const std::string& savePath, const OnComplete& callback);
    void DownloadApkAsync(const std::string& apkPath, const std::string& savePath, const Action<float>& progress,
                          const Action<bool>& callback);
    Routine DoDownloadApkAsync(std::string apkPath, std::string savePath, Action<float> progress,
                               Action<bool> callback);
    void StopDownloadByUrl(const std::string& url) { m_downloads.Stop(url); }
    void StopAllDownload() { m_downloads.StopAll(); }
    OptionalText GetFileMD5(const std::string& filePath) const { return Downloads::GetFileMD5(filePath); }
    bool CheckMd5(const std::string& file, const OptionalText& md5) const {
        return Downloads::CheckMd5(file, md5);
    }

    // `IntegrityDownload` and `HotFix`
    void DownloadINtegrityCheckFiles(const std::string& filesStr, const std::string& url,
                                     const Action<OptionalText, float>& progress, const Action<bool>& callback);
    static int ToInt(ByteView b);
    void StartDownloadHotfixAb(const std::string& url, const std::string& configUrl, const std::string& abFile,
                               int timeout, const OnComplete& callback);

    // `Unpacker` and `FolderCopier`
    void StartDecompress(const std::string& path, const std::string& saveDir, const Action<bool>& complete,
                         const Action<float>& progress);
    void StartDecompressInThread(const std::string& path, const std::string& saveDir, const Action<bool>& complete,
                                 const Action<float>& progress);
    bool Decompress(const std::string& zipPath, const std::string& saveDir);
    void StartCopyFiles(const std::string& srcDir, const std::string& destDir, const Action<bool>& complete,
                        const Action<float>& progress);
    void StartCopyFilesWithFlag(const std::string& srcDir, const std::string& destDir,
                                const Action<bool>& complete, const Action<float>& progress,
                                const OptionalText& flagFile);

    // `AppInstaller`
    bool InstallAPK(const std::string& apkPath) const { return AppInstaller::InstallAPK(apkPath); }
    void RestartApp() const { AppInstaller::RestartApp(); }
    void PatchAndroidHotUpdate() { m_needRestart |= AppInstaller::PatchNativeLibrary(); }
    bool NeedRestart() const { return m_needRestart; }

    std::string GamePrefabPath = "Assets/Prefabs/Game.prefab";

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Start()); }
    void OnPause(bool paused) override;
    void OnDestroy() override;

    Routine Start();
    Routine BootUpdater();
    Routine BootGameInCo(bool reboot);
    Routine ReplaceScriptHost();
    Routine LoadGameTemplate();

    static inline Handle<UpdateManager> s_instance;
    std::string m_versionFile = "version.txt";
    std::string m_lastError;
    Downloads m_downloads{m_lastError};
    RoutineHandle m_reboot;
    bool m_needRestart = false;
};

}  // namespace gamehost
