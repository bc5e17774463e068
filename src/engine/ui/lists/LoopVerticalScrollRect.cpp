/*
 * Gives a vertical list its row length: the grid's column count, or 1 otherwise.
 */
#include "engine/ui/lists/LoopVerticalScrollRect.h"

#include "engine/ui/layout/GridLayout.h"

namespace gamehost {

int LoopVerticalScrollRect::PerLine() const {
    const Handle<GridLayout> grid = Grid();
    return grid && grid->Columns() > 0 ? grid->Columns() : 1;
}

}  // namespace gamehost
