#pragma once

#include "base/Callback.h"
#include "engine/scene/Routine.h"

namespace gamehost {

/// Replaces a few bundles without a full update: a configuration lists the slices of one combined file, and each
/// slice whose MD5 is right goes into the persistent folder "Bundle". Main thread only.
class HotFix {
public:
    /// Calls back exactly once:
    ///
    ///     (true, 0)    every slice was installed
    ///     (false, -1)  the configuration or the combined file could not be had
    ///     (false, 0)   a slice was damaged; those before it were installed
    ///     (false, -2)  a name was refused, or a file could not be read or written
    ///
    /// `abFile` names the combined file in the persistent folder "Download"; `timeout` is in seconds and bounds
    /// the request for the configuration.
    static Routine Run(std::string url, std::string configUrl, std::string abFile, int timeout,
                       Action<bool, int> callback);
};

}  // namespace gamehost
