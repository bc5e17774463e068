#pragma once

#include <string>

#include "base/Callback.h"

namespace gamehost {

/// How the layers beneath the loading screen tell it where the boot stands. The wiring connects the two.
struct BootDisplay {
    static inline Action<bool> SetActive;
    static inline Action<std::string> SetLoadingText;
    /// From 0 to 1.
    static inline Action<float> SetProgress;
    /// Offers the repair of the installation.
    static inline Action<std::string> ShowUpdateTip;
};

}  // namespace gamehost
