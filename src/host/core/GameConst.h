#pragma once

#include "base/Format.h"

namespace gamehost {

/// The build switches and fixed paths. Scripts may overwrite them, for the rest of the process.
struct GameConst {
    static inline bool DevVersion = true;
    static inline OptionalText GameVersion;
    /// "host:port", from the setting "patch_host".
    static inline OptionalText DefaultPatchHost;
    static inline bool SkipAutoUpdate = false;
    static inline bool ReleaseVersion = true;
    static inline bool CloudVersion = false;
    static inline bool OverseaVersion = true;
    static inline OptionalText LuaDir;
    static inline OptionalText UIDir = "Assets/UI";

    /// Takes the values that depend on the folders and the settings.
    static void Load();
};

}  // namespace gamehost
