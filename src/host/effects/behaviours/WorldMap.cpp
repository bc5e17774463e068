/*
 * Answers a click with one line in the log and changes nothing else.
 */
#include "host/effects/behaviours/WorldMap.h"

#include "engine/core/EngineLog.h"

namespace gamehost {

void WorldMap::OnPointerClick(PointerEventData& pointer) {
    EngineLog::Info("{0} Clicked @ ({1}, {2})", Name(), pointer.Position.x, pointer.Position.y);
}

}  // namespace gamehost
