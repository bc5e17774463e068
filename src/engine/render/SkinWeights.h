#pragma once

namespace gamehost {

/// How many bones may move one vertex. Nothing here skins a mesh, so it is a setting that scripts name and no
/// more.
enum class SkinWeights { None = 0, OneBone = 1, TwoBones = 2, FourBones = 4, Unlimited = 32 };

}  // namespace gamehost
