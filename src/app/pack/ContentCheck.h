#pragma once

#include "app/pack/ContentFolder.h"

namespace gamehost {

/// Compiles every script, and loads every asset and scene without running any of it. The failure has one line for
/// each bad file, with its path and the reason.
Status CheckContent(const ContentFolder& content);

}  // namespace gamehost
