#include "engine/audio/CueSequencer.h"

#include "engine/core/Guard.h"

namespace gamehost {

void CueSequencer::Deliver() {
    // A callback may play a cue that queues more for the next frame; one that fails leaves the rest told.
    for (SequenceEventInfo& info : std::exchange(s_pending, {})) {
        if (info.Type == SequenceEventType::Mark) Guard([&] { MarkReached(info.Name); });
        Guard([&] { Reached(std::make_shared<SequenceEventInfo>(std::move(info))); });
    }
}

}  // namespace gamehost
