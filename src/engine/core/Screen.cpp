/*
 * Checks both sides before storing either, so a refused size leaves the old one in place.
 */
#include "engine/core/Screen.h"

#include "base/Error.h"

namespace gamehost {

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw Error("the screen cannot be {0}x{1}: each side must lie between 1 and {2}", width, height, kMaxSide);
    s_width = width;
    s_height = height;
}

}  // namespace gamehost
