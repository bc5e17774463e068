#pragma once

#include <map>

#include "engine/core/Math.h"

union SDL_Event;

namespace gamehost {

/// Passes the window's mouse, touch and key events on to `Input`.
class WindowInput {
public:
    /// `windowSize` is in the units of the event's positions. Events of other kinds are ignored.
    void Pass(const SDL_Event& event, Vector2 windowSize);

private:
    void PassFinger(const SDL_Event& event);

    /// From the system's numbers for the fingers that are down to ours, which are small.
    std::map<std::int64_t, int> m_fingers;
};

}  // namespace gamehost
