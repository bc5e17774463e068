#pragma once

#include "engine/ui/lists/LoopScrollRect.h"

namespace gamehost {

/// Entries from the top down, `Columns` of the content's grid to a row.
class LoopVerticalScrollRect : public LoopScrollRect {
public:
    LoopVerticalScrollRect() : LoopScrollRect(kAxisY) {}
};

}  // namespace gamehost
