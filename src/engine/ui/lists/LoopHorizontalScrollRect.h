#pragma once

#include "engine/ui/lists/LoopScrollRect.h"

namespace gamehost {

/// Entries from left to right, `Rows` of the content's grid to a column.
class LoopHorizontalScrollRect : public LoopScrollRect {
public:
    LoopHorizontalScrollRect() : LoopScrollRect(kAxisX) {}
};

}  // namespace gamehost
