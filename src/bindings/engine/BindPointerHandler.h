#pragma once

#include <memory>

#include "engine/ui/events/PointerEventData.h"

namespace gamehost {

template <class Handler>
struct PointerHandlerClass;
template <class T>
struct PointerHandlerClass<void (T::*)(PointerEventData&)> {
    using Type = T;
};

/// Binds a pointer handler that reads nothing of its pointer, so that scripts may call it with nil, which a blank
/// pointer then stands in for.
template <auto Handler>
void PointerOrNil(typename PointerHandlerClass<decltype(Handler)>::Type& handler, PointerEventData* pointer) {
    if (pointer) return (handler.*Handler)(*pointer);
    (handler.*Handler)(*std::make_shared<PointerEventData>());
}

}  // namespace gamehost
