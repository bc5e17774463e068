// The story of a start-up. Lower layers offer steps; this file fills them, in the order in which they happen:
//
//   boot scene (LoadRoot) -> main scene (Launcher) -> managers -> game object (Game) -> "Boot.lua" -> Main

#include "host/boot/Wiring.h"

#include "engine/assets/BuiltinAssets.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkThread.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Scenes.h"
#include "host/boot/AnalyticsSetting.h"
#include "host/boot/Classes.h"
#include "host/boot/Launcher.h"
#include "host/boot/Markers.h"
#include "host/core/Game.h"
#include "host/core/GameConst.h"
#include "host/core/LuaManager.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/core/components/LuaComponent.h"
#include "host/net/NetworkManager.h"
#include "host/net/NewNetworkManager.h"
#include "host/tools/TelnetManager.h"
#include "host/update/UpdateManager.h"

namespace gamehost {
namespace {

Result<std::string> ReadScene(const std::string& name) {
    return BuiltinAssets::ReadFile(Format("Scenes/{0}.scene", name));
}

void LoadBootScene() {
    AnalyticsSetting::InitStepOne();
    Scenes::SetSource({.names = {"boot", "root"}, .read = ReadScene, .findAsset = BuiltinAssets::Find});
    Scenes::Load("boot")->Completed += [](const std::shared_ptr<AsyncOperation>& load) {
        if (load->FailureReason()) Application::MarkBootFailed();
    };
}

/// Each is created as it is added, and they start at the next frame in this order.
void AddHostManagers(const Handle<Launcher>& launcher) {
    SceneObject& root = launcher->Owner();
    root.AddComponent<MainThreadDispatcher>();
    root.AddComponent<LuaManager>();
    root.AddComponent<UpdateManager>()->GamePrefabPath = launcher->GamePrefabPath;
    root.AddComponent<CloudServicesInit>();
}

void AddGameManagers(const Handle<SceneObject>& game) {
    game->AddComponent<TelnetManager>();
}

/// The websockets themselves stay; only their callbacks go.
void DropScriptReferences() {
    NetworkManager::Dispose();
    NewNetworkManager::Dispose();
}

/// By now the game object has closed the websockets, and their close frames are on their way.
void StopNetwork() {
    TelnetManager::StopTelnet();
    NetworkThread::Stop();
}

}  // namespace

void StartHost(std::function<void(lua::State&)> bind) {
    RegisterClasses();
    Input::JoinFrame();
    GameConst::Load();

    Launcher::StartStep = AddHostManagers;
    LuaManager::BindStep = std::move(bind);
    Game::AddManagersStep = AddGameManagers;
    Game::RebootStep = [] { Launcher::Instance()->Reboot(); };
    MainLoop::On(MainLoop::Phase::Quit, LuaComponent::NoteApplicationQuit);

    Game::DestroyStep = NewNetworkManager::CloseAll;
    LuaManager::CloseStep = DropScriptReferences;
    MainLoop::On(MainLoop::Phase::Shutdown, StopNetwork);

    LoadBootScene();
}

}  // namespace gamehost
