#include "host/effects/behaviours/WorldMap.h"

#include "engine/core/EngineLog.h"

namespace gamehost {

void WorldMap::OnPointerClick(PointerEventData& pointer) {
    // The name is joined to the text, never read as a format.
    const std::string where = Format("({0}, {1})", pointer.Position.x, pointer.Position.y);
    EngineLog::Info("{0}", Name() + Format(" Clicked @ {0}", where));
}

}  // namespace gamehost
