/*
 * Reads how many entries share a column from the content grid's rows, with 1 when there is no grid
 * or no row count.
 */
#include "engine/ui/lists/LoopHorizontalScrollRect.h"

#include "engine/ui/layout/GridLayout.h"

namespace gamehost {

int LoopHorizontalScrollRect::PerLine() const {
    const Handle<GridLayout> grid = Grid();
    return grid && grid->Rows() > 0 ? grid->Rows() : 1;
}

}  // namespace gamehost
