#pragma once

#include "base/Format.h"

namespace gamehost {

/// The binding to a remote-push service. There is no such service on Android, so it refuses everything.
class RemotePush {
public:
    static bool SetTag(const OptionalText& /*tag*/) { return false; }
    static bool BindAlias(const OptionalText& /*alias*/) { return false; }
    static bool UnbindAlias(const OptionalText& /*alias*/) { return false; }
    static std::string ClientId() { return {}; }
    static std::string Version() { return "0"; }
    static bool IsTurnedOn() { return false; }
};

}  // namespace gamehost
