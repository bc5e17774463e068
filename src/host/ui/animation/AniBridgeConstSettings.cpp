/*
 * Tells whether a name stands in either list of the settings, by a linear search for an exact
 * match; an empty list contains none.
 */
#include "host/ui/animation/AniBridgeConstSettings.h"

#include <algorithm>

namespace gamehost {

bool AniBridgeConstSettings::AnimLoopContains(std::string_view name) const {
    return std::ranges::find(AnimLoop, name, &AnimIDTipOptions::name) != AnimLoop.end();
}

bool AniBridgeConstSettings::AnimIDContains(std::string_view name) const {
    return std::ranges::find(AnimID, name, &AnimIDTipOptions::name) != AnimID.end();
}

}  // namespace gamehost
