#pragma once

#include "engine/core/EngineLog.h"

namespace gamehost {

/// The agent of the crash-report service. Its failures stay with it. Main thread only.
class CrashReporter {
public:
    static void SetDebugMode(bool enabled);
    static void Init(const std::string& appId);
    /// From now on, every uncaught exception of the engine log is reported.
    static void EnableExceptionHandler();
    /// Into the agent's own log, which goes with its reports.
    static void PrintLog(LogType severity, std::string_view line);

    // Both are attached to later reports.
    static void SetUserId(const OptionalText& id);
    static void AddSceneData(const OptionalText& key, const OptionalText& value);
};

}  // namespace gamehost
