#include "host/core/EventManager.h"

#include <algorithm>

namespace gamehost {
namespace {

bool EraseFirst(auto& listeners, const auto& matches) {
    const auto found = std::ranges::find_if(listeners, matches);
    if (found == listeners.end()) return false;
    listeners.erase(found);
    return true;
}

}  // namespace

std::unordered_map<std::string, std::vector<EventManager::EvtInfo>> EventManager::s_registerLuaFunctions;

void EventManager::RegisterLuaEvent(const std::string& evt, lua::Function func, lua::Table userdata) {
    s_registerLuaFunctions[evt].push_back({std::move(func), std::move(userdata)});
}

bool EventManager::IsListeningEvent(const lua::Table& userdata, const std::string& evt) {
    return std::ranges::any_of(Listeners(evt), [&](const EvtInfo& info) { return info.userData == userdata; });
}

bool EventManager::UnregisterLuaEvent(const std::string& evt, const lua::Function& func,
                                      const lua::Table& userdata) {
    const auto event = s_registerLuaFunctions.find(evt);
    const auto matches = [&](const EvtInfo& info) { return info.function == func && info.userData == userdata; };
    return event != s_registerLuaFunctions.end() && EraseFirst(event->second, matches);
}

void EventManager::UnregisterLuaEvents(const lua::Table& listener) {
    for (auto& [evt, listeners] : s_registerLuaFunctions)
        EraseFirst(listeners, [&](const EvtInfo& info) { return info.userData == listener; });
}

void EventManager::Clear() {
    s_registerLuaFunctions.clear();
}

std::vector<EventManager::EvtInfo> EventManager::Listeners(const std::string& evt) {
    const auto event = s_registerLuaFunctions.find(evt);
    return event == s_registerLuaFunctions.end() ? std::vector<EvtInfo>() : event->second;
}

}  // namespace gamehost
