#pragma once

namespace gamehost {

/// What the game allows the engine to report about itself. The engine sends nothing in any case.
struct EngineAnalytics {
    static inline bool Enabled = true;
    static inline bool InitializeOnStartup = true;
    static inline bool DeviceStatsEnabled = true;
    static inline bool LimitUserTracking = false;
    static inline bool PerformanceReporting = true;
};

}  // namespace gamehost
