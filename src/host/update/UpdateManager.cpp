#include "host/update/UpdateManager.h"

#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/StoredSettings.h"
#include "host/core/BootDisplay.h"
#include "host/core/ClientAPI.h"
#include "host/core/Config.h"
#include "host/core/EventManager.h"
#include "host/core/Game.h"
#include "host/core/LuaConst.h"
#include "host/core/LuaManager.h"
#include "host/i18n/I18N_TextFontSetting.h"
#include "host/resources/PResourceManager.h"
#include "host/resources/ResourceManager.h"
#include "host/sdk/cloud/CirrixSDK.h"
#include "host/update/FolderCopier.h"
#include "host/update/InstalledContent.h"
#include "host/update/IntegrityDownload.h"
#include "host/update/Unpacker.h"
#include "host/update/VersionCheck.h"

namespace gamehost {

// The life cycle

void UpdateManager::OnCreate() {
    s_instance = this;
    EngineLog::Warning("UpdateManager:Awake[{0}]", *this);
}

void UpdateManager::OnPause(bool paused) {
    EngineLog::Info("Update ApplicationPause {0}", paused);
    EventManager::FireScriptEvent("EVT_APP_UPDATE_PAUSE", ToText(paused));
}

void UpdateManager::OnDestroy() {
    EngineLog::Warning("UpdateManager:OnDestroy[{0}]", *this);
    StopAllDownload();
    if (s_instance.Get() == this) s_instance = nullptr;
}

// The boot

Routine UpdateManager::Start() {
    EngineLog::Warning("UpdateManager:Start");
    ClientAPI::LogClientTime("Update Start");
    // The cloud client keeps its games up to date itself.
    const bool updatesItself = Config::EnableAutoUpdate() && !CirrixSDK::IsRunningOnNimbo();
    if (updatesItself) InstalledContent::ClearStalePatches();
    co_await InstalledContent::Open();

    bool isCurrent = !updatesItself;
    if (updatesItself) co_await VersionCheck::Run(m_versionFile, &isCurrent);
    co_await (isCurrent ? BootGameInCo(false) : BootUpdater());
}

Routine UpdateManager::BootUpdater() {
    ClientAPI::LogClientTime("Do Update");
    co_await ResourceManager::Instance()->AutoUpdateInitialize();
    co_await LuaManager::Instance()->BootLua(std::string(BootScript));
    // A damaged patch can take the updater with it, and then only the repair helps.
    if (Application::HasBootFailed()) BootDisplay::ShowUpdateTip(ResourceManager::kBootErrorTip);
}

void UpdateManager::BootGame() {
    // Two reboots side by side would each make a game object.
    m_reboot.Stop();
    m_reboot = StartRoutine(BootGameInCo(true));
}

Routine UpdateManager::BootGameInCo(bool reboot) {
    ClientAPI::LogClientTime("BootGameInCo");
    if (reboot) ResourceManager::Instance()->UnloadAllAssetbundles(true);
    co_await ResourceManager::Instance()->Initialize();
    I18N_TextFontSetting::LoadTextFontSetting();
    if (reboot) co_await ReplaceScriptHost();
    if (!GamePrefabPath.empty()) co_await LoadGameTemplate();
}

Routine UpdateManager::ReplaceScriptHost() {
    EngineLog::Info("重置Lua");
    // There is one game object: a second would boot the scripts and raise their events twice.
    if (Game::Instance) Game::Instance->Owner().Destroy();
    Shutdown();
    co_await NextFrame{};
    co_await EndOfFrame{};
    Owner().GetOrAddComponent<LuaManager>();
    co_await EndOfFrame{};
}

Routine UpdateManager::LoadGameTemplate() {
    const auto answered = std::make_shared<AsyncOperation>();
    PResourceManager::LoadObjectAsync(GamePrefabPath, [answered](bool, const Handle<Object>& loaded) {
        if (const auto game = loaded.As<SceneObject>()) {
            game->SetName("Game");
        } else {
            Application::MarkBootFailed();
            BootDisplay::ShowUpdateTip(ResourceManager::kBootErrorTip);
        }
        answered->Finish();
    });
    co_await answered;
}

void UpdateManager::Shutdown() {
    if (const auto host = GetComponent<LuaManager>()) host->Destroy();
}

std::string UpdateManager::GetLuaPath() const {
    return LuaConst::osDir;
}

void UpdateManager::SetDebugAutoUpdate(bool val) {
    StoredSettings::SetString("is_debug_auto_update", val ? "true" : "false");
}

// Downloads

void UpdateManager::DwnloadFile(const std::string& url, const std::string& savePath,
                                const OnComplete& totalCallback, const Action<float>& progressCallback) {
    StartRoutine(Downloads::Download(url, savePath, totalCallback, progressCallback));
}

void UpdateManager::DownloadPatchAsync(const std::string& patchPath, const std::string& savePath,
                                       const std::string& md5Path, const OnComplete& totalCallback,
                                       const Action<float>& singleCallback) {
    StartRoutine(m_downloads.DownloadAndCheck({patchPath, savePath, md5Path}, totalCallback, singleCallback));
}

void UpdateManager::DownloadAndCheckFile(const std::string& remoteUrl, const std::string& savePath,
                                         const std::string& md5Url, const OnComplete& totalCallback,
                                         const Action<float>& singleCallback) {
    const Downloads::Checked file{.url = remoteUrl, .savePath = savePath, .md5Url = md5Url, .stoppable = true};
    StartRoutine(m_downloads.DownloadAndCheck(file, totalCallback, singleCallback));
}

void UpdateManager::UpdateFileAsync(const std::string& downloadUrl, const std::string& savePath,
                                    const OnComplete& callback) {
    StartRoutine(Downloads::Replace(downloadUrl, savePath, callback));
}

void UpdateManager::DownloadApkAsync(const std::string& apkPath, const std::string& savePath,
                                     const Action<float>& progress, const Action<bool>& callback) {
    StartRoutine(DoDownloadApkAsync(apkPath, savePath, progress, callback));
}

Routine UpdateManager::DoDownloadApkAsync(std::string apkPath, std::string savePath, Action<float> progress,
                                          Action<bool> callback) {
    co_await Downloads::Download(apkPath, savePath, [&](bool success, int) { callback(success); }, progress);
}

void UpdateManager::DownloadINtegrityCheckFiles(const std::string& filesStr, const std::string& url,
                                                const Action<OptionalText, float>& progress,
                                                const Action<bool>& callback) {
    StartRoutine(IntegrityDownload::Run(filesStr, url, progress, callback));
}

void UpdateManager::StartDownloadHotfixAb(const std::string& url, const std::string& configUrl,
                                          const std::string& abFile, int timeout, const OnComplete& callback) {
    StartRoutine(PResourceManager::StartDownloadHotfixAb(url, configUrl, abFile, timeout, callback));
}

int UpdateManager::ToInt(ByteView b) {
    return IntegrityPackage::ToInt(b);
}

// Unpacking and copying

void UpdateManager::StartDecompress(const std::string& path, const std::string& saveDir,
                                    const Action<bool>& complete, const Action<float>& progress) {
    StartRoutine(Unpacker::InSlices(path, saveDir, complete, progress, &m_lastError));
}

void UpdateManager::StartDecompressInThread(const std::string& path, const std::string& saveDir,
                                            const Action<bool>& complete, const Action<float>& progress) {
    StartRoutine(Unpacker::InThread(path, saveDir, complete, progress));
}

bool UpdateManager::Decompress(const std::string& zipPath, const std::string& saveDir) {
    return Unpacker::AllOrNothing(zipPath, saveDir, &m_lastError);
}

void UpdateManager::StartCopyFiles(const std::string& srcDir, const std::string& destDir,
                                   const Action<bool>& complete, const Action<float>& progress) {
    StartRoutine(FolderCopier::InSlices(srcDir, destDir, complete, progress));
}

void UpdateManager::StartCopyFilesWithFlag(const std::string& srcDir, const std::string& destDir,
                                           const Action<bool>& complete, const Action<float>& progress,
                                           const OptionalText& flagFile) {
    StartRoutine(FolderCopier::InThread(srcDir, destDir, complete, progress, flagFile.value_or("")));
}

}  // namespace gamehost
