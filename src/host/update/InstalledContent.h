#pragma once

#include "engine/scene/Routine.h"

namespace gamehost {

/// What the store installed and what patches have added. Main thread only.
class InstalledContent {
public:
    /// The empty file in the persistent folder which says that the folder "Audio" is whole.
    static constexpr std::string_view kAudioMarker = "aab_unzip_audio";

    // In both, a failure is logged and stops nothing else.
    static void ClearStalePatches();
    /// Opens the asset packs, and unpacks the audio unless that has been done.
    static Routine Open();
};

}  // namespace gamehost
