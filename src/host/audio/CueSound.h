#pragma once

#include <string>

#include "engine/scene/Fields.h"

namespace gamehost {

/// One sound that a component plays at a moment of its own, through `AudioManager`.
struct CueSound {
    std::string cueName;
    /// First stops `stopCueName`, or without one `cueName`.
    bool stopFirst = false;
    std::string stopCueName;
    /// Not read.
    bool option = false;
    float soundVolume = 1;
    /// In seconds; the stop waits, too.
    float delayTime = 0;
    bool lowLatency = false;

    /// Throws when there is no `AudioManager`.
    void PlayNow() const;
    void DescribeSound(Fields& fields);
};

/// Throws when there is no `AudioManager`.
void StopCue(const std::string& cue);

}  // namespace gamehost
