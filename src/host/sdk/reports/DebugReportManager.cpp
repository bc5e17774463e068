/*
 * Puts a component on a new scene object, whose start reads the ids from the settings and then
 * starts the crash reporter with the Android one.
 */
#include "host/sdk/reports/DebugReportManager.h"

#include "engine/core/Settings.h"
#include "engine/device/CrashReporter.h"

namespace gamehost {

void DebugReportManager::Init() {
    // The flag is set before the object is made, so a second call only warns, even if the first
    // one failed with an exception.
    if (std::exchange(s_inited, true)) return EngineLog::Warning("CrashReport 重复初始化");
    SceneObject::New("CrashReport")->AddComponent<DebugReportManager>();
}

void DebugReportManager::OnStart() {
    EngineLog::Warning("初始化错误收集环境！");
    InitCrashReportSDK();
    EngineLog::Warning("异常捕获环境初始化完成！");
}

void DebugReportManager::InitCrashReportSDK() {
    CrashReportAppIDForiOS = Settings::Get("crash_report_ios_id");
    CrashReportAppidForDebug = CrashReportAppIDForAndroid = Settings::Get("crash_report_android_id");

    CrashReporter::SetDebugMode(false);
    CrashReporter::Init(CrashReportAppIDForAndroid);
    CrashReporter::EnableExceptionHandler();
    CrashReporter::PrintLog(LogType::Info, "Init the CrashReport sdk");
}

}  // namespace gamehost
