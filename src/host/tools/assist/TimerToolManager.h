#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/tools/assist/TimerTool.h"

namespace gamehost {

/// The timers of a build by name. A removed timer's name stays taken.
class TimerToolManager {
public:
    /// None, with a line on standard output, when the name is taken.
    static TimerTool* NewTimerTool(const std::string& name);
    /// None, with a line on standard output, for a name that is not registered or whose timer was removed.
    static TimerTool* GetTimer(const std::string& key);
    static void RemoveTimer(const std::string& key);

private:
    static inline std::map<std::string, std::unique_ptr<TimerTool>> timerDic;
};

}  // namespace gamehost
