/*
 * Sets process-wide state in OnCreate, then lets the routine begun by OnStart load "root" while
 * BootDisplay shows how far it is.
 */
#include "host/boot/LoadRoot.h"

#include "engine/core/Application.h"
#include "engine/core/EngineAnalytics.h"
#include "engine/scene/Scenes.h"
#include "host/core/BootDisplay.h"
#include "host/core/ClientAPI.h"
#include "host/core/Game.h"
#include "host/resources/ApkFileReader.h"

namespace gamehost {

void LoadRoot::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("OverseaNoNeedGoArr", OverseaNoNeedGoArr);
}

void LoadRoot::OnCreate() {
    // The clock starts first, before the launcher logs its own start time.
    ClientAPI::StartClientTime();
    Game::ApplyOverseaVersion(OverseaNoNeedGoArr);
    EngineAnalytics::Enabled = false;
    EngineAnalytics::DeviceStatsEnabled = false;
    EngineAnalytics::InitializeOnStartup = false;
    EngineAnalytics::LimitUserTracking = false;
    EngineAnalytics::PerformanceReporting = false;
    ApkFileReader::Initialize();
}

/// Loads the main scene in place of the boot scene, showing its progress.
Routine LoadRoot::LoadMainScene() {
    BootDisplay::SetLoadingText("正在启动阵眼...");
    const auto load = Scenes::LoadAsync("root");
    while (!load->IsDone()) {
        BootDisplay::SetProgress(load->Progress());
        // Suspending lets the main loop run between two readings of the progress.
        co_await Seconds{0.001f};
    }
    // A failed load also ends the loop, so the reason is checked here; the mark lets ShowErrors
    // open the log window.
    if (load->FailureReason()) Application::MarkBootFailed();
}

}  // namespace gamehost
