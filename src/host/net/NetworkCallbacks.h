#pragma once

#include "lua/Reference.h"

namespace gamehost {

/// The two script functions through which a connection manager reports. What is meant for one that is not set, or
/// whose script state has closed, is dropped. Main thread only.
struct NetworkCallbacks {
    void Event(std::string_view name, const auto&... details) const {
        if (_netCallback) _netCallback.Call(name, details...);
    }
    void Message(const auto&... details) const {
        if (_netMessageCallback) _netMessageCallback.Call(details...);
    }

    lua::Function _netCallback;
    lua::Function _netMessageCallback;
};

}  // namespace gamehost
