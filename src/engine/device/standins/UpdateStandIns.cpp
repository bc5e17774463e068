#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/device/Phone.h"
#include "engine/device/standins/StandIns.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

/// The app ends as it would on a phone. Starting it again is left to whoever started it.
void QuitAfter(int milliseconds) {
    EngineLog::Info("The phone ends the app in {0} ms for a restart", milliseconds);
    MainLoop::On(MainLoop::Phase::End, [due = Time::UnscaledNow() + milliseconds / 1000.0] {
        if (Time::UnscaledNow() >= due) Application::RequestQuit();
    });
}

}  // namespace

void InstallUpdateStandIns() {
    Phone::Activity()->Answer("getApplicationContext", JavaObject(StandIn::New("android.content.Context")));
    Phone::Class("com.tovix.tools.install.ApkUtils").Answer("installApk");
    Phone::Class("com.tovix.hook.Bootstrap").Method("RestartApp", [](const JavaArguments& arguments) -> JavaValue {
        MainThread::Post([delay = arguments.at(0).As<int>()] { QuitAfter(delay); });
        return {};
    });
}

}  // namespace gamehost
