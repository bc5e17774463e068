#pragma once

namespace gamehost {

/// Lets templates name the effects that rewrite a graphic's mesh.
void RegisterMeshEffectClasses();

}  // namespace gamehost
