#pragma once

#include "engine/ui/lists/LoopHorizontalScrollRect.h"
#include "host/ui/lists/ScriptFilledList.h"

namespace gamehost {

class LoopHorizontalScrollRectEx final : public ScriptFilledList<LoopHorizontalScrollRect> {};

}  // namespace gamehost
