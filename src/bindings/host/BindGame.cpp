#include "bindings/Bindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/dialogs/LogViewer.h"
#include "host/boot/Launcher.h"
#include "host/boot/LoadSceneCanvas.h"
#include "host/core/Game.h"

namespace gamehost {

void BindGame(Module& globals) {
    const Module client = globals.Open("Client");

    client.Class<Game, Behaviour>("Game")
        .Method<&Game::ResetGame>("ResetGame")
        .Method<&Game::SetConfig>("SetConfig")
        .Method<&Game::DelConfig>("DelConfig")
        .Method<&Game::GetConfig>("GetConfig")
        .Field<&Game::ConsolePrefab>("ConsolePrefab")
        .Field<&Game::Canvas>("Canvas")
        .Field<&Game::Win32Console>("Win32Console")
        .Field<&Game::OverseaNoNeedGoArr>("OverseaNoNeedGoArr")
        .Field<&Game::BootScript>("BootScript")
        .Field<&Game::Instance>("Instance")
        .Getter<&Game::StartupForTest>("StartupForTest")
        .Getter<&Game::FrameTime>("FrameTime")
        .Getter<&Game::EntityRoot>("EntityRoot")
        .Getter<&Game::MainCanvas>("MainCanvas")
        .Getter<&Game::LocalIP>("LocalIP")
        .Event<&Game::UpdateEvent>("UpdateEvent");

    client.Class<Launcher, Behaviour>("Launcher")
        .Method<&Launcher::Reboot>("Reboot")
        .Method<&Launcher::BootProfiler>("BootProfiler")
        .Field<&Launcher::reporter>("reporter")
        .Field<&Launcher::GamePrefabPath>("GamePrefabPath")
        .Getter<&Launcher::Instance>("Instance");

    client.Class<LoadSceneCanvas, Behaviour>("LoadSceneCanvas")
        .Method<&LoadSceneCanvas::SetImageActive>("SetImageActive")
        .Field<&LoadSceneCanvas::my_cookie>("my_cookie")
        .Getter<&LoadSceneCanvas::Instance>("Instance");
}

}  // namespace gamehost
