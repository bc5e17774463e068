#include "host/core/Game.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include "base/Owned.h"
#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "host/core/BootDisplay.h"
#include "host/core/EventManager.h"
#include "host/core/GameConst.h"
#include "host/core/GlobalObjects.h"
#include "host/core/LuaManager.h"

namespace gamehost {
namespace {

std::unordered_map<std::string, OptionalText> configuration;

}  // namespace

void Game::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("BootScript", BootScript);
    fields("Canvas", Canvas);
    fields("OverseaNoNeedGoArr", OverseaNoNeedGoArr);
    fields("ConsolePrefab", ConsolePrefab);
    fields("Win32Console", Win32Console);
}

void Game::OnCreate() {
    ApplyOverseaVersion(OverseaNoNeedGoArr);
    BootDisplay::SetActive(true);
    EngineLog::Info("Data folder: {0}", Folders::Data);
    EngineLog::Info("Persistent data folder: {0}", Folders::Persistent);
    EngineLog::Info("Packaged files: {0}", Folders::Packaged);
    EngineLog::Info("Cache folder: {0}", Folders::Cache);
    Instance = this;
    Screen::SleepTimeout = Screen::kNeverSleep;
    Input::MultiTouchEnabled = true;
    AddManagersStep(Owner());
    EngineLog::Info("GameConst.SkipAutoUpdate = ({0}) ", GameConst::SkipAutoUpdate);
}

void Game::OnStart() {
    StartRoutine(Boot());
}

Routine Game::Boot() {
    // "Main" may have put another host in place of this one.
    const Handle<LuaManager> host = LuaManager::Instance();
    co_await host->BootLua(BootScript);
    if (host) host->GameBooted = true;
    Application::MarkMainCalled();
}

void Game::OnFrame() {
    m_frameTime = Time::Delta();
    CallNamed([] { return std::string("a listener of the game's UpdateEvent"); },
              [this] { UpdateEvent(m_frameTime); });
}

void Game::OnPause(bool paused) {
    EngineLog::Info("ApplicationPause {0}", paused);
    EventManager::FireScriptEvent("EVT_APP_PAUSE", ToText(paused));
    PauseStep(paused);
}

void Game::OnFocus(bool focused) {
    EventManager::FireScriptEvent("EVT_APP_FOCUS", ToText(focused));
    if (focused) FocusGainedStep();
}

void Game::OnQuit() {
    EngineLog::Info("ApplicationQuit");
    EventManager::FireScriptEvent("EVT_APP_QUIT", "");
    QuitStep();
}

void Game::ResetGame() {
    BootDisplay::SetActive(true);
    BootDisplay::SetLoadingText("正在加载...");
    BootDisplay::SetProgress(0);
    RebootStep();
}

void Game::ApplyOverseaVersion(std::vector<Handle<SceneObject>> objects) {
    for (const auto& object : objects)
        if (object) object->SetActive(!GameConst::OverseaVersion);
}

std::string Game::LocalIP() {
    char text[NI_MAXHOST] = {};
    const addrinfo wanted{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (gethostname(text, sizeof text - 1) != 0 || getaddrinfo(text, nullptr, &wanted, &found) != 0) return {};
    const Owned<addrinfo, freeaddrinfo> addresses(found);
    return inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
}

SceneObject& Game::MainCanvas() {
    return Instance->Canvas->Owner();
}

Handle<Transform> Game::EntityRoot() {
    return GlobalObjects::Instance->EntityRoot;
}

void Game::SetConfig(const std::string& key, OptionalText value) {
    configuration[key] = std::move(value);
}

void Game::DelConfig(const std::string& key) {
    configuration.erase(key);
}

OptionalText Game::GetConfig(const std::string& key) {
    const auto entry = configuration.find(key);
    return entry == configuration.end() ? std::nullopt : entry->second;
}

}  // namespace gamehost
