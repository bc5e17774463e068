#pragma once

#include "app/pack/StagedGame.h"

namespace gamehost {

/// Writes what a store installs into the folder: the package and the asset packs, each replaced in one step.
void WriteApp(const StagedGame& game, const fs::path& folder);

/// Whether the folder holds all of those files.
bool IsWholeApp(const fs::path& folder);

}  // namespace gamehost
