#pragma once

#include <unordered_map>

#include "lua/Reference.h"

namespace gamehost {

/// Named events from the host to scripts. A listener is a function and the table that it gets first. Main thread
/// only; emptied when the script state closes.
class EventManager {
public:
    static void RegisterLuaEvent(const std::string& evt, lua::Function func, lua::Table userdata);
    static bool IsListeningEvent(const lua::Table& userdata, const std::string& evt);
    /// Removes the first listener with that function and table.
    static bool UnregisterLuaEvent(const std::string& evt, const lua::Function& func, const lua::Table& userdata);
    /// Removes the table's first listener of each event.
    static void UnregisterLuaEvents(const lua::Table& listener);
    static void Clear();

    /// Calls the listeners that are registered now, in order, with (table, event name, texts). A listener's error
    /// ends the firing and reaches the caller.
    template <class... Texts>
        requires(sizeof...(Texts) >= 1 && sizeof...(Texts) <= 3)
    static void FireScriptEvent(const std::string& evt, const Texts&... args) {
        const auto name = [&evt] { return Format("a listener of the event \"{0}\"", evt); };
        for (const EvtInfo& info : Listeners(evt))
            if (info.function)
                CallNamed(name, [&] { info.function.Call(info.userData, evt, OptionalText(args)...); });
    }

private:
    struct EvtInfo {
        lua::Function function;
        lua::Table userData;
    };

    static std::vector<EvtInfo> Listeners(const std::string& evt);

    static std::unordered_map<std::string, std::vector<EvtInfo>> s_registerLuaFunctions;
};

}  // namespace gamehost
