#pragma once

#include "bindings/Bindings.h"
#include "engine/scene/EngineEvent.h"

namespace gamehost {

/// Declares an `EngineEvent`, or a class derived from one.
template <class Event>
void BindEngineEvent(const Module& module, std::string_view name) {
    module.Struct<Event>(name)
        .template Constructor<>()
        .template Method<&Event::AddListener>("AddListener")
        .template Method<&Event::RemoveListener>("RemoveListener")
        .template Method<&Event::RemoveAllListeners>("RemoveAllListeners")
        .template Method<&Event::Invoke>("Invoke");
}

}  // namespace gamehost
