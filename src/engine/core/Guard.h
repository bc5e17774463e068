#pragma once

#include <exception>

#include "engine/core/EngineLog.h"

namespace gamehost {

/// Runs one step on behalf of the engine: an error ends the step, is logged, and goes no further.
template <class Step>
void Guard(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        EngineLog::Exception(error);
    }
}

}  // namespace gamehost
