#pragma once

#include "base/Error.h"
#include "lua/Reference.h"

namespace gamehost {

/// The two script functions through which a connection manager reports. What is meant for one that is not set, or
/// whose script state has closed, is dropped. A script error in either names the callback and its manager, as
/// "in the network callback of GNetworkManager, on "close": ...". Main thread only.
class NetworkCallbacks {
public:
    /// `manager` is the name that scripts know the manager by.
    explicit NetworkCallbacks(std::string_view manager) : m_manager(manager) {}

    void Set(lua::Function func, lua::Function messageFunc) {
        _netCallback = std::move(func);
        _netMessageCallback = std::move(messageFunc);
    }
    void Clear() { Set({}, {}); }

    void Event(std::string_view name, const auto&... details) const {
        if (!_netCallback) return;
        CallNamed([&] { return Format("the network callback of {0}, on \"{1}\"", m_manager, name); },
                  [&] { _netCallback.Call(name, details...); });
    }
    void Message(const auto&... details) const {
        if (!_netMessageCallback) return;
        CallNamed([&] { return Format("the message callback of {0}", m_manager); },
                  [&] { _netMessageCallback.Call(details...); });
    }

private:
    std::string_view m_manager;
    lua::Function _netCallback;
    lua::Function _netMessageCallback;
};

}  // namespace gamehost
