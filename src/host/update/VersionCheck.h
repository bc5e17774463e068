#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace gamehost {

/// Asks the patch server whether the updater script can be skipped. Main thread only.
class VersionCheck {
public:
    /// The folder of a patch server that this build reads.
    static constexpr std::string_view kPlatform = "android";

    /// Sets `isCurrent`, which the waiter owns, only when the server names the installed version and neither a
    /// mini client's resources nor the language's patch are wanting. Any failure leaves the decision to the
    /// updater. No request is made until an updater has stored where to ask.
    static Routine Run(std::string versionFile, bool* isCurrent);
};

}  // namespace gamehost
