#pragma once

#include <memory>

#include "base/Callback.h"

namespace gamehost {

/// One beat of a playing cue.
class BeatSyncInfo {
public:
    std::string CueName;
    /// From 0, the beat at the start.
    int BeatIndex = 0;
    float Bpm = 0;
    /// Seconds into the cue's playing.
    double Time = 0;
};

/// Calls scripts on each beat of a playing cue whose sheet gives its tempo ("Bpm"), at the end of the frame in
/// which the beat was mixed; a callback that fails is logged, and the other beats are still told. Main thread
/// only.
class CueBeatSync {
public:
    using CbFunc = Callback<struct BeatSyncKind, void(std::shared_ptr<BeatSyncInfo>)>;

    static inline CbFunc Beat;

    static void Queue(BeatSyncInfo info) { s_pending.push_back(std::move(info)); }
    static void Deliver();

private:
    static inline std::vector<BeatSyncInfo> s_pending;
};

}  // namespace gamehost
