#pragma once

namespace gamehost {

/// Adds the asset kinds of pictures, sprites, shaders, materials and meshes, and the components that draw them.
void RegisterRenderAssets();

}  // namespace gamehost
