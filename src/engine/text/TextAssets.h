#pragma once

namespace gamehost {

/// Makes font files assets, and lets files name the built-in font and the classes of this layer.
void RegisterTextAssets();

}  // namespace gamehost
