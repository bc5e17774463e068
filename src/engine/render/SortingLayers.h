#pragma once

#include <string>
#include <string_view>

namespace gamehost {

/// The game's sorting layers: the setting "sorting_layers" names them from back to front, with commas between.
/// A layer's value is its distance from "Default", which lies at the back unless it is listed.
class SortingLayers {
public:
    /// 0 for an unknown name.
    static int Find(std::string_view name);
    /// Empty for an unknown value.
    static std::string NameOf(int value);
};

}  // namespace gamehost
