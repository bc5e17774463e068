#pragma once

#include "engine/device/standins/DeviceEntry.h"

namespace gamehost {

/// What the simulated phone, or its user, does unasked.
class DeviceEvents {
public:
    static void Install();

    /// Hands each item of the list to `happen`, on the UI thread, as many seconds from now as its member "after"
    /// says. The seconds are those of frames, so a run with a fixed frame time repeats them. Any thread.
    static void Play(DeviceEntry events, const std::function<void(DeviceEntry)>& happen);
};

}  // namespace gamehost
