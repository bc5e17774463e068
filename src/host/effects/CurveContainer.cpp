/*
 * Looks up named curves by a linear search in list order, so the first of duplicate names wins.
 */
#include "host/effects/CurveContainer.h"

#include <algorithm>

namespace gamehost {

std::optional<Curve> CurveContainer::FindCurve(std::string_view name) const {
    const auto found = std::ranges::find(allCurves, name, &CurveInfo::name);
    if (found == allCurves.end()) return std::nullopt;
    return found->curve;
}

}  // namespace gamehost
