#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace gamehost {

/// The names of the 32 layers of scene objects: the setting "layers" names them from layer 0 on, with commas
/// between, and is "Default, PostProcessing" unless the game says otherwise.
class Layers {
public:
    /// An unknown name is warned of and means "Default", layer 0.
    static int NameToLayer(std::string_view name);
    /// Empty for a layer without a name.
    static std::string LayerToName(int layer);
    /// The layers of the names.
    static LayerMask Mask(const std::vector<std::string>& names);
};

}  // namespace gamehost
