// The story of a start-up. Lower layers offer steps; this file fills them, in the order in which they happen:
//
//   boot scene (LoadRoot) -> main scene (Launcher) -> managers -> game object (Game) -> "Boot.lua" -> Main

#include "host/boot/Wiring.h"

#include <algorithm>
#include <ranges>

#include "engine/assets/BuiltinAssets.h"
#include "engine/assets/Package.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/BuiltinContent.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerStandIn.h"
#include "engine/net/NetworkThread.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Rendering.h"
#include "engine/render/Shader.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/events/EventSystem.h"
#include "host/audio/AudioManager.h"
#include "host/boot/AnalyticsSetting.h"
#include "host/boot/Launcher.h"
#include "host/boot/Loading.h"
#include "host/boot/Markers.h"
#include "host/core/BootDisplay.h"
#include "host/core/ClientAPI.h"
#include "host/core/Game.h"
#include "host/core/GameConst.h"
#include "host/core/LuaLoader.h"
#include "host/core/LuaManager.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/core/Util.h"
#include "host/core/components/LuaComponent.h"
#include "host/effects/MoveManager.h"
#include "host/i18n/I18N_Mgr.h"
#include "host/net/NetworkManager.h"
#include "host/net/NewNetworkManager.h"
#include "host/resources/LuaEncryption.h"
#include "host/resources/PResourceManager.h"
#include "host/resources/PathUtil.h"
#include "host/resources/ResourceManager.h"
#include "host/sdk/cloud/CirrixLauncher.h"
#include "host/sdk/links/DeepLinkManager.h"
#include "host/sdk/push/PushManager.h"
#include "host/sdk/reports/AnalyticsManager.h"
#include "host/sdk/reports/DebugReportManager.h"
#include "host/sdk/state/FoldableHelper.h"
#include "host/tools/TelnetManager.h"
#include "host/ui/UIManager.h"
#include "host/ui/widgets/ButtonCues.h"
#include "host/update/UpdateManager.h"

namespace gamehost {
namespace {

Result<std::string> ReadScene(const std::string& name) {
    return BuiltinAssets::ReadFile(Format("Scenes/{0}.scene", name));
}

/// By build index: the two of the boot, the game's own in the order of their names, then the built-in tools.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names = {"boot", "root"};
    const auto add = [&](std::string_view file) {
        const std::string name(file.substr(0, file.rfind('.')));
        if (file.ends_with(".scene") && std::ranges::count(names, name) == 0) names.push_back(name);
    };
    for (const std::string& file : Package::List(Format("{0}Scenes/", Package::kHostFolder))) add(file);
    constexpr std::string_view kScenes = "Scenes/";
    for (const std::string_view path : std::views::keys(BuiltinContent::All()))
        if (path.starts_with(kScenes) && path.find('/', kScenes.size()) == std::string_view::npos)
            add(path.substr(kScenes.size()));
    return names;
}

std::optional<Bytes> ReadTextAsset(const std::string& path) {
    // A script is looked for in several places, and its loader reports the miss.
    std::optional<EngineLog::Details> details;
    if (!PResourceManager::IsAssetExist(path)) details.emplace();
    const auto request = PResourceManager::LoadAsset(path, &ClassOf<TextAsset>());
    if (!request) return std::nullopt;
    PResourceManager::UnloadAsset(*request);
    const auto text = request->asset.As<TextAsset>();
    return text ? std::optional(text->Content()) : std::nullopt;
}

std::vector<std::string> ListScripts(const std::string& folder) {
    std::vector<std::string> names = PResourceManager::GetLuaFiles(folder);
    for (std::string& name : names) name = PathUtil::GetFileName(name);
    return names;
}

Handle<Shader> LoadShader(const std::string& path) {
    if (!PResourceManager::Inited) return nullptr;
    if (PResourceManager::IsAssetExist(path)) return PResourceManager::LoadObject(path).As<Shader>();
    // A shader may go by the name that it declares, which its path need not tell. Those loaded are known by it.
    const std::string name = Shader::NameForPath(path);
    for (const std::string& other : PResourceManager::AssetsIn("Assets/", ".shader")) {
        const auto shader = PResourceManager::LoadObject(other).As<Shader>();
        if (shader && shader->Name() == name) return shader;
    }
    return nullptr;
}

/// Gives the layers beneath the resource system their share of the content.
void ConnectContent() {
    BuiltinAssets::ReadOverride = Package::ReadHostFile;
    WebRequest::AnswerLocally = Package::Answer;
    Shader::LoadStep = LoadShader;
    LuaLoader::ReadTextAsset = ReadTextAsset;
    LuaLoader::Unscramble = LuaEncryption::Decrypt;
    Util::ListScriptsStep = ListScripts;
    SceneObject::CopyStep = PResourceManager::HoldLikeSource;
}

void ConnectLoadingScreen() {
    BootDisplay::SetActive = Loading::SetActive;
    BootDisplay::SetLoadingText = Loading::SetLoadingText;
    BootDisplay::SetProgress = Loading::SetProgress;
    Rendering::UnchangedStep = Loading::StandsUnchanged;
    BootDisplay::ShowUpdateTip = [](const std::string& tip) {
        // A game's own scenes may carry none, and the boot goes on all the same.
        if (Loading::_instance) Loading::ShowUpdateTip(*I18N_Mgr::Instance().DoTextTranslate(tip));
    };
}

/// In a window, a boot that cannot go on shows its errors, rather than a screen that waits for ever, and so does
/// the first script error that goes uncaught once "Main" has run, where the developer looks. A shipped game may
/// turn that off.
void ShowErrors() {
    static bool shown = false;
    if (Application::Headless || shown) return;
    const auto bootEnd = Application::BootEndFrame();
    const auto uncaught = Application::LastUncaughtFrame();
    if (!Application::HasBootFailed() && !(bootEnd && uncaught && *uncaught >= *bootEnd)) return;
    shown = true;
    if (Settings::GetBool("show_errors", true)) ClientAPI::ShowLogWindow(true);
}

void LoadBootScene() {
    AnalyticsSetting::InitStepOne();
    Scenes::SetSource({.names = SceneNames(), .read = ReadScene, .findAsset = BuiltinAssets::Find});
    Scenes::Load("boot")->Completed += [](const std::shared_ptr<AsyncOperation>& load) {
        if (load->FailureReason()) Application::MarkBootFailed();
    };
}

/// Each is created as it is added, and they start at the next frame in this order.
void AddHostManagers(const Handle<Launcher>& launcher) {
    SceneObject& root = launcher->Owner();
    root.AddComponent<MainThreadDispatcher>();
    root.AddComponent<ResourceManager>();
    root.AddComponent<LuaManager>();
    root.AddComponent<UIManager>();
    root.AddComponent<UpdateManager>()->GamePrefabPath = launcher->GamePrefabPath;
    root.AddComponent<CloudServicesInit>();
    if (CirrixSDK::IsRunningOnNimbo()) root.GetOrAddComponent<CirrixLauncher>();
    AnalyticsManager::LaunchTrack();
    DebugReportManager::Init();
}

void AddGameManagers(const Handle<SceneObject>& game) {
    game->AddComponent<TelnetManager>();
    game->AddComponent<MoveManager>();
    game->AddComponent<AudioManager>();
    DeepLinkManager::Init();
}

void ConnectButtonSounds() {
    ButtonCues::PlayStep = [](const std::string& cue, float volume, bool lowLatency) {
        AudioManager::Instance()->Play(cue, volume, false, lowLatency);
    };
    ButtonCues::StopStep = [](const std::string& cue) { AudioManager::Instance()->Stop(cue); };
}

void ForgetScripts() {
    I18N_Mgr::Instance().Reset();
    // The websockets themselves stay; only their callbacks go.
    NetworkManager::Dispose();
    NewNetworkManager::Dispose();
    // Scripts that lock the UI and then reboot must not leave the next ones without it.
    EventSystem::Enabled = true;
}

/// By now the game object has closed the websockets, and their close frames are on their way.
void StopNetwork() {
    TelnetManager::StopTelnet();
    NetworkThread::Stop();
}

}  // namespace

void StartHost(std::function<void(lua::State&)> bind) {
    Input::JoinFrame();
    InstallPlayerStandIn();
    GameConst::Load();
    ConnectContent();
    ConnectLoadingScreen();
    EngineLog::ScriptLineStep = lua::State::Where;
    MainLoop::On(MainLoop::Phase::Update, ShowErrors);
    ConnectButtonSounds();

    // On the way up.
    Launcher::StartStep = AddHostManagers;
    LuaManager::BindStep = std::move(bind);
    Game::AddManagersStep = AddGameManagers;

    // While the game runs.
    Game::PauseStep = PushManager::OnApplicationPause;
    Game::FocusGainedStep = FoldableHelper::CheckAutoRotationState;
    Game::RebootStep = [] { Launcher::Instance()->Reboot(); };

    // On the way down.
    MainLoop::On(MainLoop::Phase::Quit, LuaComponent::NoteApplicationQuit);
    Game::QuitStep = PushManager::OnApplicationQuit;
    Game::DestroyStep = NewNetworkManager::CloseAll;
    LuaManager::CloseStep = ForgetScripts;
    MainLoop::On(MainLoop::Phase::Shutdown, StopNetwork);

    LoadBootScene();
}

void LoadBesideMainScene(std::string name) {
    // After each reboot too, which goes through the boot scene and so takes the tool away.
    Scenes::SceneLoaded += [name = std::move(name)](const Scene& scene, LoadSceneMode) {
        if (scene.name == "root") Scenes::Load(name, LoadSceneMode::Additive);
    };
}

}  // namespace gamehost
