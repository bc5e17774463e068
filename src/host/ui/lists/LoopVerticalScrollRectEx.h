#pragma once

#include "engine/ui/lists/LoopVerticalScrollRect.h"
#include "host/ui/lists/ScriptFilledList.h"

namespace gamehost {

class LoopVerticalScrollRectEx final : public ScriptFilledList<LoopVerticalScrollRect> {};

}  // namespace gamehost
