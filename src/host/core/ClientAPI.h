#pragma once

#include "base/Stopwatch.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// The host's services for scripts.
class ClientAPI : public Behaviour {
public:
    /// The client clock, which runs from the creation of the boot scene.
    static inline std::shared_ptr<Stopwatch> _clientTime = std::make_shared<Stopwatch>();

    static void StartClientTime();
    /// Marks a step of the boot in the engine log.
    static void LogClientTime(std::string_view msg);
};

}  // namespace gamehost
