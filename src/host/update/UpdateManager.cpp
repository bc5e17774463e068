#include "host/update/UpdateManager.h"

#include "engine/assets/BuiltinAssets.h"
#include "engine/core/EngineLog.h"
#include "host/core/ClientAPI.h"
#include "host/core/Game.h"
#include "host/core/LuaManager.h"

namespace gamehost {

Routine UpdateManager::BootGameInCo(bool reboot) {
    ClientAPI::LogClientTime("BootGameInCo");
    if (reboot) co_await ReplaceScriptHost();
    if (GamePrefabPath.empty()) co_return;

    BuiltinAssets::Load<SceneObject>(GamePrefabPath)->Instantiate()->SetName("Game");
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

}  // namespace gamehost
