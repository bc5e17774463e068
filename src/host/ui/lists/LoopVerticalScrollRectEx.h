#pragma once

#include "engine/ui/lists/LoopVerticalScrollRect.h"
#include "host/ui/lists/ScriptFilledList.h"

namespace gamehost {

/// The looped list that runs down, filled by a script.
class LoopVerticalScrollRectEx final : public ScriptFilledList<LoopVerticalScrollRect> {};

}  // namespace gamehost
