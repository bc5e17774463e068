#pragma once

#include "bindings/Bindings.h"
#include "engine/scene/EngineEvent.h"

namespace gamehost {

/// Declares an `EngineEvent`, or a class derived from one.
template <class Event>
void BindEngineEvent(const Module& module, std::string_view name) {
    auto event = module
                     .Struct<Event>(name)
                     // An event with no listeners and no wired calls.
                     .template Constructor<>()
                     // (listener) Adds a function to call, after those added before; adding it twice calls it
                     // twice.
                     .template Method<&Event::AddListener>("AddListener")
                     // (listener) Takes out the last time that the function was added; one that is not there is
                     // let be.
                     .template Method<&Event::RemoveListener>("RemoveListener")
                     // Takes out every listener, but keeps the calls that its template wired.
                     .template Method<&Event::RemoveAllListeners>("RemoveAllListeners");
    // An event without a value and one with a value each say what their own form takes.
    if constexpr (requires(const Event& raised) { raised.Invoke(); })
        // Makes the calls that its template wired, then calls the listeners in order; an error stops it and
        // reaches the caller.
        event.template Method<&Event::Invoke>("Invoke");
    else
        // (value) Makes the calls that its template wired, which get the value when it is a flag, number or text
        // and they name none of their own, then calls the listeners with it; an error stops it and reaches the
        // caller.
        event.template Method<&Event::Invoke>("Invoke");
}

}  // namespace gamehost
