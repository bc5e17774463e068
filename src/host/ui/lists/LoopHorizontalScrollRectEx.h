#pragma once

#include "engine/ui/lists/LoopHorizontalScrollRect.h"
#include "host/ui/lists/ScriptFilledList.h"

namespace gamehost {

/// The looped list that runs across, filled by a script.
class LoopHorizontalScrollRectEx final : public ScriptFilledList<LoopHorizontalScrollRect> {};

}  // namespace gamehost
