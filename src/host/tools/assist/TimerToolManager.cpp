/*
 * Owns named timers in a static map and hands out plain pointers to them. Such a pointer is valid
 * only until `RemoveTimer` is called for its name.
 */
#include "host/tools/assist/TimerToolManager.h"

#include "engine/core/StandardStream.h"

namespace gamehost {
namespace {

void Say(std::string_view line) {
    StandardStream::Out().Write(std::string(line) + "\n");
}

}  // namespace

TimerTool* TimerToolManager::NewTimerTool(const std::string& name) {
    if (timerDic.contains(name)) {
        Say("TimerToolManager 已经存在相同Key");
        return nullptr;
    }
    return (timerDic[name] = std::make_unique<TimerTool>(name)).get();
}

TimerTool* TimerToolManager::GetTimer(const std::string& key) {
    const auto entry = timerDic.find(key);
    if (entry == timerDic.end() || !entry->second) {
        Say("TimerToolManager 不存在Key");
        return nullptr;
    }
    return entry->second.get();
}

void TimerToolManager::RemoveTimer(const std::string& key) {
    const auto entry = timerDic.find(key);
    if (entry == timerDic.end()) return Say("TimerToolManager 不存在Key");
    // Destroys the timer but keeps its map entry. That is why `NewTimerTool` still refuses the
    // name and `GetTimer` has to test the pointer as well as the key.
    entry->second.reset();
}

}  // namespace gamehost
