#include "host/update/UpdateManager.h"

#include "base/Files.h"
#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/core/Guard.h"
#include "host/core/BootDisplay.h"
#include "host/core/ClientAPI.h"
#include "host/core/Game.h"
#include "host/core/LuaManager.h"
#include "host/resources/AABModule.h"
#include "host/resources/PResourceManager.h"
#include "host/resources/ResourceManager.h"
#include "host/resources/VersionManager.h"

namespace gamehost {

Routine UpdateManager::Start() {
    EngineLog::Warning("UpdateManager:Start");
    ClientAPI::LogClientTime("Update Start");
    co_await OpenInstalledContent();
    co_await BootGameInCo(false);
}

Routine UpdateManager::OpenInstalledContent() {
    // A patch file that cannot be deleted is no reason to stop the boot.
    Guard(VersionManager::CheckFirstStartApp);
    Guard(VersionManager::CheckVersion);
    Guard(VersionManager::CheckFullToMiniclient);

    AABModule::Init();
    const bool x64 = LuaManager::IsX64();
    if (!FileExists(Folders::Persistent / "aab_unzip_audio")) co_await AABModule::RequestPack(kAudioPack);
    co_await AABModule::RequestPack(kAssetPack);
    co_await AABModule::RequestPack(x64 ? kLua64Pack : kLua32Pack);
    AABModule::LoadAssetBundlesConfig();
    AABModule::LoadLuaBundlesConfig(x64);
}

Routine UpdateManager::BootGameInCo(bool reboot) {
    ClientAPI::LogClientTime("BootGameInCo");
    if (reboot) ResourceManager::Instance()->UnloadAllAssetbundles(true);
    co_await ResourceManager::Instance()->Initialize();
    if (reboot) co_await ReplaceScriptHost();
    if (!GamePrefabPath.empty()) co_await LoadGameObject();
}

Routine UpdateManager::ReplaceScriptHost() {
    EngineLog::Info("重置Lua");
    // There is one game object: a second would boot the scripts and raise their events twice.
    if (Game::Instance) Game::Instance->Owner().Destroy();
    if (const auto host = GetComponent<LuaManager>()) host->Destroy();
    co_await NextFrame{};
    co_await EndOfFrame{};
    Owner().GetOrAddComponent<LuaManager>();
    co_await EndOfFrame{};
}

Routine UpdateManager::LoadGameObject() {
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

}  // namespace gamehost
