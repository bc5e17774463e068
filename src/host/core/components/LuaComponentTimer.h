#pragma once

#include "base/Stopwatch.h"
#include "engine/core/EngineLog.h"
#include "host/core/components/LuaComponentDetail.h"

namespace gamehost {

/// Logs how long its scope took, when `EnableTimerLog` is set and that is more than `TimerLogThreshold`.
class [[nodiscard]] LuaComponentTimer {
public:
    explicit LuaComponentTimer(std::string name) : m_name(std::move(name)) { m_stopwatch.Start(); }
    LuaComponentTimer(const LuaComponentTimer&) = delete;
    ~LuaComponentTimer() {
        const std::int64_t elapsed = m_stopwatch.ElapsedMilliseconds();
        if (LuaComponentDetail::EnableTimerLog && elapsed > LuaComponentDetail::TimerLogThreshold)
            EngineLog::Info("[LuaComponent] {0} took {1}ms.", m_name, elapsed);
    }

private:
    std::string m_name;
    Stopwatch m_stopwatch;
};

}  // namespace gamehost
