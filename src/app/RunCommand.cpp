/*
 * Starts a game from the command's fields and drives it until it quits. Start runs the steps in
 * the order they depend on each other: the game's settings, the simulated phone, the data folder,
 * the package, then screen, time and window, and last the host with its scripts. The first step
 * that fails ends the start with its reason. Execute adds the signals, the frame loop and the exit
 * status around it. Much of the outcome is left in shared state such as Folders and Application,
 * which the rest of the engine reads.
 */
#include "app/RunCommand.h"

#include <cstdlib>
#include <iostream>

#include "app/FrameDriver.h"
#include "app/GameSource.h"
#include "base/Files.h"
#include "base/Md5.h"
#include "base/Text.h"
#include "bindings/LuaBinder.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"
#include "engine/device/Phone.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Rendering.h"
#include "engine/render/Window.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Scenes.h"
#include "host/boot/Classes.h"
#include "host/boot/Wiring.h"

namespace gamehost {
namespace {

// Unset and empty look the same to the callers, and the view never comes from a null pointer.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Hands a file's text to its reader, and names the file when either fails.
Status LoadFrom(const fs::path& file, Status (*load)(std::string_view)) {
    const auto text = ReadText(file);
    if (!text) return Failure{text.Reason()};
    if (const Status loaded = load(*text); !loaded) return Fail("{0}: {1}", file, loaded.Reason());
    return {};
}

/// A game without the setting "name" is known by where it lies.
Result<fs::path> DefaultDataFolder(const fs::path& game) {
    fs::path home = Environment("XDG_DATA_HOME");
    if (home.empty()) home = fs::path(Environment("HOME")) / ".local/share";
    // The default name ends in the first 8 digits of the MD5 of the full path, so /a/app and
    // /b/app, both called "app", do not share their data.
    const std::string name =
        Settings::Get("name", Format("{0}-{1}", game.filename(), Md5::Of(game.native()).substr(0, 8)));
    const auto folder = ContainedPath(home / "gamehost", name);
    if (!folder) return Fail("the game's name {0} cannot name a folder", Quoted(name));
    return *folder;
}

Status OpenDataFolder(const std::string& given, const fs::path& game) {
    const auto folder = given.empty() ? DefaultDataFolder(game) : fs::path(given);
    if (!folder) return Failure{folder.Reason()};
    std::error_code error;
    // Making "cache" also makes the data folder above it, which has to exist before `canonical`
    // can resolve it.
    fs::create_directories(*folder / "cache", error);
    if (!error) Folders::Persistent = fs::canonical(*folder, error);
    if (error) return Fail("{0}: {1}", *folder, error.message());

    Folders::Cache = Folders::Persistent / "cache";
    StoredSettings::Open(Folders::Persistent / "stored_settings.json");
    return {};
}

// Runs while the application quits, so a failure must not escape: it is logged and marks the run
// as failed, and the shut-down goes on.
void WriteScreenshot(const fs::path& file) {
    try {
        ReplaceFile(fs::absolute(file), ImageCodec::EncodePng(Rendering::ReadScreen())).OrThrow();
    } catch (const std::exception& error) {
        EngineLog::Error("cannot write the screenshot: {0}", error);
        Application::MarkFailed();
    }
}

}  // namespace

Result<int> RunCommand::Execute() const {
    FrameDriver::CatchSignals();
    if (const Status started = Start(); !started) return Failure{started.Reason()};
    FrameDriver::Run(frames);
    // Only explains the status. Start has already passed `strict` on to Application, which gives
    // the status itself.
    if (const int errors = EngineLog::ErrorCount(); strict && errors > 0)
        std::cerr << Format("strict: {0} {1} logged at error level\n", errors,
                            errors == 1 ? "entry was" : "entries were");
    return Application::ExitStatus();
}

Status RunCommand::Start() const {
    // Decided before anything else, since the sound, the window and the frame loop depend on it.
    // One of the two display variables is enough for a window.
    Application::Headless = headless || (Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty());
    if (Application::Headless) Mixer::IgnoreSoundCards();

    RegisterClasses();
    const auto source = GameSource::Open(game);
    if (!source) return Failure{source.Reason()};
    Status ready = deviceFile.empty() ? Phone::Start() : LoadFrom(deviceFile, Phone::Start);
    // Comes after the game is opened, because the default folder takes its name from the game's
    // settings, and before Install, which packs into the cache folder set here.
    if (ready) ready = OpenDataFolder(dataFolder, source->Folder());
    if (ready) ready = source->Install();
    if (!ready) return Failure{ready.Reason()};

    Application::Arguments = scriptArguments;
    Application::FrameLimited = frames.has_value();
    Application::Strict = strict;
    Screen::SetSize(width, height);
    Time::SetFixedStep(step);
    // With a fixed step the random numbers start from the same seed in each run, so that runs can
    // be compared.
    if (step) Random::Seed(0);

    if (!Application::Headless) ready = Window::Open(Settings::Get("name", "Gamehost"));
    if (!ready) return Failure{ready.Reason()};
    // The callback holds `this`, so the command must live until the main loop has shut down.
    if (!screenshotFile.empty()) MainLoop::On(MainLoop::Phase::Quit, [this] { WriteScreenshot(screenshotFile); });

    StartHost(LuaBinder::Bind);
    if (!scene.empty() && !Scenes::Has(scene)) return Fail("there is no scene {0}", Quoted(scene));
    if (!scene.empty()) LoadBesideMainScene(scene);
    return {};
}

}  // namespace gamehost
