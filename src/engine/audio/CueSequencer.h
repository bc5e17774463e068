#pragma once

#include <memory>

#include "base/Callback.h"
#include "base/Format.h"

namespace gamehost {

enum class SequenceEventType { Mark, End };

/// What a cue reached, and when: seconds into its playing.
class SequenceEventInfo {
public:
    std::string CueName;
    /// The mark's name; empty at the end.
    std::string Name;
    double Time = 0;
    SequenceEventType Type = SequenceEventType::Mark;
};

/// Tells scripts when a playing cue reaches a mark that its sheet gives it ("Marks"), and when such a cue ends. A
/// looping cue passes its marks once a round. Events come at the end of the frame in which the sound was mixed,
/// after every playback was fed; a callback that fails is logged, and the other events are still told. Main thread
/// only.
class CueSequencer {
public:
    using EventCallback = Callback<struct SequenceEventKind, void(std::shared_ptr<SequenceEventInfo>)>;
    using EventCbFunc = Callback<struct SequenceMarkKind, void(OptionalText)>;

    /// Each mark and end.
    static inline EventCallback Reached;
    /// The name of each mark.
    static inline EventCbFunc MarkReached;

    /// For playbacks; told at `Deliver`.
    static void Queue(SequenceEventInfo info) { s_pending.push_back(std::move(info)); }
    static void Deliver();

private:
    static inline std::vector<SequenceEventInfo> s_pending;
};

}  // namespace gamehost
