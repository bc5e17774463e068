#include "bindings/Bindings.h"
#include "engine/core/Application.h"
#include "engine/core/EngineAnalytics.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

template <LogType Type>
void LogValue(const lua::Value& message) {
    EngineLog::Write(Type, message.ToString());
}

}  // namespace

void BindApplication(Module& globals) {
    Module engine = globals.Open("Engine");

    engine
        .Library("Application")
        // Ends the run after the current frame, with the exit status 0 unless a failure or an earlier `Quit` gave
        // another.
        .Method<&Application::RequestQuit>("Quit")
        // (status) Ends the run after the current frame with that exit status; the first status given stays.
        .Method<&Application::Quit>("Quit")
        // What followed "--" on the command line.
        .Getter<[] { return Application::Arguments; }>("Arguments")
        // Whether it runs with no window and no sound card.
        .Getter<&Application::Headless>("IsHeadless")
        // Whether the app has the focus.
        .Getter<&MainLoop::IsFocused>("IsFocused")
        // The platform that the phone reports: always "Android".
        .Getter<[] { return "Android"; }>("Platform")
        // The application's data folder: the package file, as on a phone.
        .Getter<[] { return Folders::Data.string(); }>("DataPath")
        // The folder of the packaged files, which lies inside the package: only the package's readers open it.
        .Getter<[] { return Folders::Packaged.string(); }>("PackagedPath")
        // The folder that survives restarts and updates, for patches and whatever scripts save.
        .Getter<[] { return Folders::Persistent.string(); }>("PersistentDataPath")
        // The folder that may be emptied between runs.
        .Getter<[] { return Folders::Cache.string(); }>("CachePath")
        // Frames a second when no fixed frame time is set; 0 or less means 60.
        .Field<&Application::TargetFrameRate>("TargetFrameRate")
        // With the text, the call stack and the type of every entry of the log, on the main thread: at once, or at
        // the next frame for one of another thread.
        .Event<&EngineLog::MessageReceived>("LogMessageReceived");

    // What the game allows the engine to report about itself; the engine sends nothing in any case.
    engine
        .Library("Analytics")
        // Whether the engine may report at all.
        .Field<&EngineAnalytics::Enabled>("Enabled")
        // Whether reporting may begin as the app starts.
        .Field<&EngineAnalytics::InitializeOnStartup>("InitializeOnStartup")
        // Whether the device's figures may be reported.
        .Field<&EngineAnalytics::DeviceStatsEnabled>("DeviceStatsEnabled")
        // Whether the tracking of the player is to be limited.
        .Field<&EngineAnalytics::LimitUserTracking>("LimitUserTracking")
        // Whether figures of the game's performance may be reported.
        .Field<&EngineAnalytics::PerformanceReporting>("PerformanceReporting");

    engine.Enum<LogType>("LogType");
    engine
        .Library("Debug")
        // (message) Logs any value as text, at the level info.
        .Method<&LogValue<LogType::Info>>("Log")
        // (message) Logs any value as text, as a warning.
        .Method<&LogValue<LogType::Warning>>("LogWarning")
        // (message) Logs any value as text, as an error.
        .Method<&LogValue<LogType::Error>>("LogError")
        // (message) Logs the text as a script error that nobody handled, which fails the run.
        .Method<[](const std::string& message) { EngineLog::Exception(ScriptError(message)); }>("LogException")
        // (condition, text) Logs the text with the call stack when the condition is false.
        .Method<&EngineLog::Assert>("Assert", Defaults("Assertion failed"));

    // The clocks, in seconds; all but the real time stand still during a frame.
    engine
        .Library("Time")
        // Game time since the start, which follows `Scale`.
        .Getter<&Time::Now>("Now")
        // The game time that this frame adds: its length times `Scale`, where a frame longer than a third of a
        // second counts as a third.
        .Getter<&Time::Delta>("Delta")
        // Time since the start, whatever `Scale` is, and however long a frame took.
        .Getter<&Time::UnscaledNow>("UnscaledNow")
        // The length of this frame, whatever `Scale` is: the fixed frame time, or the real time since the last.
        .Getter<&Time::UnscaledDelta>("UnscaledDelta")
        // Seconds since the process started, read from the system at each call.
        .Getter<&Time::RealNow>("RealNow")
        // The frames begun so far: 1 during the first.
        .Getter<&Time::FrameCount>("FrameCount")
        // Game time since the latest scene that replaced the others was loaded.
        .Getter<&Time::SinceSceneLoad>("SinceSceneLoad")
        // The length of a physics step.
        .Getter<&Time::kPhysicsStep>("PhysicsStep")
        // How fast game time runs, from 0, which stops it, to 100; any other value is an error.
        .Property<&Time::Scale, &Time::SetScale>("Scale");

    engine
        .Library("Screen")
        // The width of the surface that the game draws on, in pixels.
        .Getter<&Screen::Width>("Width")
        // The height of the surface that the game draws on, in pixels.
        .Getter<&Screen::Height>("Height")
        // Seconds without input until the screen may dim, or `NeverSleep` or `SystemSleepTimeout`.
        .Field<&Screen::SleepTimeout>("SleepTimeout")
        // The `SleepTimeout` that keeps the screen awake.
        .Constant("NeverSleep", Screen::kNeverSleep)
        // The `SleepTimeout` that leaves it to the system's setting.
        .Constant("SystemSleepTimeout", Screen::kSystemSleepTimeout);

    // The game's random numbers; a run with a fixed frame time repeats them. Not for secrets.
    engine
        .Library("Random")
        // (seed) Starts the numbers again from a seed, so that they repeat.
        .Method<&Random::Seed>("Seed")
        // (low, high) A number from low up to, but never, high.
        .Method<&Random::Range>("Range")
        // (low, high) A whole number from low up to, but never, high; an empty range gives low.
        .Method<&Random::RangeInt>("RangeInt")
        // A number from 0 up to, but never, 1.
        .Getter<&Random::Value>("Value");

    // Changes are written at the end of the frame, at a pause and at quit. A key that holds another kind of value
    // reads as the fallback.
    engine
        .Library("StoredSettings")
        // (key) Whether the key holds a value of any kind.
        .Method<&StoredSettings::HasKey>("HasKey")
        // (key, fallback) The text that the key holds, or the fallback.
        .Method<&StoredSettings::GetString>("GetString", Defaults(""))
        // (key, fallback) The whole number that the key holds, or the fallback.
        .Method<&StoredSettings::GetInt>("GetInt", Defaults(0))
        // (key, fallback) The number that the key holds, or the fallback.
        .Method<&StoredSettings::GetFloat>("GetFloat", Defaults(0))
        // (key, value) Stores a text under the key; a key or a text that is not UTF-8 is an error.
        .Method<&StoredSettings::SetString>("SetString")
        // (key, value) Stores a whole number under the key.
        .Method<&StoredSettings::SetInt>("SetInt")
        // (key, value) Stores a number under the key.
        .Method<&StoredSettings::SetFloat>("SetFloat")
        // (key) Forgets the key and its value.
        .Method<&StoredSettings::DeleteKey>("DeleteKey")
        // Forgets every key.
        .Method<&StoredSettings::DeleteAll>("DeleteAll");
}

}  // namespace gamehost
