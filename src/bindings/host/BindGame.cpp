#include "bindings/Bindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/dialogs/LogViewer.h"
#include "host/boot/Launcher.h"
#include "host/boot/LoadSceneCanvas.h"
#include "host/core/Game.h"

namespace gamehost {

void BindGame(Module& globals) {
    const Module client = globals.Open("Client");

    client
        .Class<Game, Behaviour>("Game")
        // Shows the boot screen at 0 and starts again from the boot scene, at the next frame.
        .Method<&Game::ResetGame>("ResetGame")
        // (key, value) A setting that scripts leave for the host and for the next boot; it lasts as long as the
        // process.
        .Method<&Game::SetConfig>("SetConfig")
        // (key) Forgets the setting of that key.
        .Method<&Game::DelConfig>("DelConfig")
        // (key) The setting of that key; nil when there is none.
        .Method<&Game::GetConfig>("GetConfig")
        // Kept for scripts; not read.
        .Field<&Game::ConsolePrefab>("ConsolePrefab")
        // The canvas under which windows are opened in the background.
        .Field<&Game::Canvas>("Canvas")
        // Kept for scripts; not read.
        .Field<&Game::Win32Console>("Win32Console")
        // Objects hidden in the overseas version.
        .Field<&Game::OverseaNoNeedGoArr>("OverseaNoNeedGoArr")
        // The boot file whose "Main" starts the game; "Boot.lua" by default.
        .Field<&Game::BootScript>("BootScript")
        // The game object's component; nil without a game object.
        .Field<&Game::Instance>("Instance")
        // Whether scripts run without a game object, as the updater does.
        .Getter<&Game::StartupForTest>("StartupForTest")
        // The time of the last frame, in seconds.
        .Getter<&Game::FrameTime>("FrameTime")
        // Where the scripts place the game's entities; an error while there is no game object.
        .Getter<&Game::EntityRoot>("EntityRoot")
        // The object of the game's `Canvas`; an error while there is no game object.
        .Getter<&Game::MainCanvas>("MainCanvas")
        // The first IPv4 address of this device's host name; the empty text when it has none.
        .Getter<&Game::LocalIP>("LocalIP")
        // Raised every frame with the frame time in seconds.
        .Event<&Game::UpdateEvent>("UpdateEvent");

    client
        .Class<Launcher, Behaviour>("Launcher")
        // Loads the boot scene in place of all others, at the next frame; a second call does nothing.
        .Method<&Launcher::Reboot>("Reboot")
        // (value) Does nothing.
        .Method<&Launcher::BootProfiler>("BootProfiler")
        // Kept for scripts; not read.
        .Field<&Launcher::reporter>("reporter")
        // The template of the game object, handed to the updater when the managers come up.
        .Field<&Launcher::GamePrefabPath>("GamePrefabPath")
        // The one created last; nil before there is one.
        .Getter<&Launcher::Instance>("Instance");

    client
        .Class<LoadSceneCanvas, Behaviour>("LoadSceneCanvas")
        // (active) Shows or hides the kept canvas's children "remote_image" and "bg_notch"; an error while there
        // is none.
        .Method<&LoadSceneCanvas::SetImageActive>("SetImageActive")
        // How many canvases were kept before this one.
        .Field<&LoadSceneCanvas::my_cookie>("my_cookie")
        // The canvas kept for good; nil before there is one.
        .Getter<&LoadSceneCanvas::Instance>("Instance");
}

}  // namespace gamehost
