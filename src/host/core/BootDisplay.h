#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/core/Application.h"
#include "engine/scene/Routine.h"

namespace gamehost {

/// How the layers beneath the loading screen tell it where the boot stands. The wiring connects the two.
struct BootDisplay {
    static inline Action<bool> SetActive;
    static inline Action<std::string> SetLoadingText;
    /// From 0 to 1.
    static inline Action<float> SetProgress;
    /// Offers the repair of the installation.
    static inline Action<std::string> ShowUpdateTip;

    /// Lets a window draw the step that has just been set. Headless, where nobody sees it, the boot goes on at
    /// once.
    static Routine ShowStep() {
        if (!Application::Headless) co_await NextFrame{};
    }
};

}  // namespace gamehost
