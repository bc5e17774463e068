#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Starts the crash reporter, once a process.
class DebugReportManager : public Behaviour {
public:
    /// The reporter starts at the next frame. Later calls only warn.
    static void Init();

    // From the settings, once the component has started. Only the Android id is used.
    std::string CrashReportAppIDForiOS;
    std::string CrashReportAppIDForAndroid;
    std::string CrashReportAppidForDebug;

private:
    void OnStart() override;
    void InitCrashReportSDK();

    static inline bool s_inited = false;
};

}  // namespace gamehost
