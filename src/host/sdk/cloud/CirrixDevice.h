#pragma once

#include "base/Format.h"

namespace gamehost {

/// What the cloud client says of the player's own device. Main thread only.
class CirrixDevice {
public:
    static void RegisterCallbacks();
    static void InitDeviceInfo();
    static void InitDeviceConfig();

    // What is not known yet is absent, and is asked for, so that a later call may find it.
    static OptionalText GetDeviceInfo();
    static OptionalText GetDeviceConfig(const std::string& key);
};

}  // namespace gamehost
