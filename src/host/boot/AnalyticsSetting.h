#pragma once

#include "engine/core/EngineAnalytics.h"

namespace gamehost {

struct AnalyticsSetting {
    /// Before the first scene loads.
    static void InitStepOne() { EngineAnalytics::InitializeOnStartup = false; }
};

}  // namespace gamehost
