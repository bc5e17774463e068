#pragma once

namespace gamehost {

/// Lets ".skeleton" files load as `SkeletonData`, and templates name the skeleton's components.
void RegisterSkeletonClasses();

}  // namespace gamehost
