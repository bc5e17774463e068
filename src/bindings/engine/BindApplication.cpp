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

    engine.Library("Application")
        .Method<&Application::RequestQuit>("Quit")
        .Method<&Application::Quit>("Quit")
        .Getter<[] { return Application::Arguments; }>("Arguments")
        .Getter<&Application::Headless>("IsHeadless")
        .Getter<&MainLoop::IsFocused>("IsFocused")
        .Getter<[] { return "Android"; }>("Platform")
        .Getter<[] { return Folders::Data.string(); }>("DataPath")
        .Getter<[] { return Folders::Packaged.string(); }>("PackagedPath")
        .Getter<[] { return Folders::Persistent.string(); }>("PersistentDataPath")
        .Getter<[] { return Folders::Cache.string(); }>("CachePath")
        .Field<&Application::TargetFrameRate>("TargetFrameRate")
        .Event<&EngineLog::MessageReceived>("LogMessageReceived");

    engine.Library("Analytics")
        .Field<&EngineAnalytics::Enabled>("Enabled")
        .Field<&EngineAnalytics::InitializeOnStartup>("InitializeOnStartup")
        .Field<&EngineAnalytics::DeviceStatsEnabled>("DeviceStatsEnabled")
        .Field<&EngineAnalytics::LimitUserTracking>("LimitUserTracking")
        .Field<&EngineAnalytics::PerformanceReporting>("PerformanceReporting");

    engine.Enum<LogType>("LogType");
    engine.Library("Debug")
        .Method<&LogValue<LogType::Info>>("Log")
        .Method<&LogValue<LogType::Warning>>("LogWarning")
        .Method<&LogValue<LogType::Error>>("LogError")
        .Method<[](const std::string& message) { EngineLog::Exception(ScriptError(message)); }>("LogException")
        .Method<&EngineLog::Assert>("Assert", Defaults("Assertion failed"));

    engine.Library("Time")
        .Getter<&Time::Now>("Now")
        .Getter<&Time::Delta>("Delta")
        .Getter<&Time::UnscaledNow>("UnscaledNow")
        .Getter<&Time::UnscaledDelta>("UnscaledDelta")
        .Getter<&Time::RealNow>("RealNow")
        .Getter<&Time::FrameCount>("FrameCount")
        .Getter<&Time::SinceSceneLoad>("SinceSceneLoad")
        .Getter<&Time::kPhysicsStep>("PhysicsStep")
        .Property<&Time::Scale, &Time::SetScale>("Scale");

    engine.Library("Screen")
        .Getter<&Screen::Width>("Width")
        .Getter<&Screen::Height>("Height")
        .Field<&Screen::SleepTimeout>("SleepTimeout")
        .Constant("NeverSleep", Screen::kNeverSleep)
        .Constant("SystemSleepTimeout", Screen::kSystemSleepTimeout);

    engine.Library("Random")
        .Method<&Random::Seed>("Seed")
        .Method<&Random::Range>("Range")
        .Method<&Random::RangeInt>("RangeInt")
        .Getter<&Random::Value>("Value");

    engine.Library("StoredSettings")
        .Method<&StoredSettings::HasKey>("HasKey")
        .Method<&StoredSettings::GetString>("GetString", Defaults(""))
        .Method<&StoredSettings::GetInt>("GetInt", Defaults(0))
        .Method<&StoredSettings::GetFloat>("GetFloat", Defaults(0))
        .Method<&StoredSettings::SetString>("SetString")
        .Method<&StoredSettings::SetInt>("SetInt")
        .Method<&StoredSettings::SetFloat>("SetFloat")
        .Method<&StoredSettings::DeleteKey>("DeleteKey")
        .Method<&StoredSettings::DeleteAll>("DeleteAll");
}

}  // namespace gamehost
