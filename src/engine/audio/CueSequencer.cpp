#include "engine/audio/CueSequencer.h"

#include "engine/audio/CueBeatSync.h"

namespace gamehost {

void CueSequencer::Deliver() {
    // A callback may play a cue that queues more for the next frame.
    for (SequenceEventInfo& info : std::exchange(s_pending, {})) {
        if (info.Type == SequenceEventType::Mark) MarkReached(info.Name);
        Reached(std::make_shared<SequenceEventInfo>(std::move(info)));
    }
}

void CueBeatSync::Deliver() {
    for (BeatSyncInfo& info : std::exchange(s_pending, {})) Beat(std::make_shared<BeatSyncInfo>(std::move(info)));
}

}  // namespace gamehost
