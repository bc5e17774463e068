#include "engine/audio/CueBeatSync.h"

#include "engine/core/Guard.h"

namespace gamehost {

void CueBeatSync::Deliver() {
    // One callback that fails leaves the other beats told.
    for (BeatSyncInfo& info : std::exchange(s_pending, {}))
        Guard([&] { Beat(std::make_shared<BeatSyncInfo>(std::move(info))); });
}

}  // namespace gamehost
