#pragma once

#include "app/pack/StagedGame.h"

namespace gamehost {

/// Writes what a static web server needs for the built-in updater to bring any older install to this version:
/// "android/<version>.zip", its ".md5", and last of all "android/version.txt". Earlier archives stay.
void WritePatch(const StagedGame& game, const fs::path& folder);

}  // namespace gamehost
