#pragma once

namespace gamehost {

/// Lets ".skeleton" files load as `SkeletonData`.
void RegisterSkeletonAssets();

}  // namespace gamehost
