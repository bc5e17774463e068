#pragma once

#include "engine/core/EngineLog.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// A log for any thread that never blocks: entries wait in a lock-free queue until the object "[DebugLoggerEx]",
/// which the first entry brings about, writes them to the engine log.
class DebugLoggerEx : public Behaviour {
public:
    /// The one form without the caller's stack.
    static void LogSimple(std::string str);
    static void Log(std::string str);
    static void LogWarning(std::string str);
    static void LogError(std::string str);

    /// Main thread only.
    static void ProcessLogs();

    void OnFrame() override { ProcessLogs(); }

private:
    void OnDestroy() override { ProcessLogs(); }
};

}  // namespace gamehost
