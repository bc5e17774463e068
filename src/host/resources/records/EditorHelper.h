#pragma once

#include "engine/scene/SceneObject.h"

namespace gamehost {

/// For scripts that also run inside a game's editing tools. The client is no such tool, and answers accordingly.
struct EditorHelper {
    static void SelectTarget(const Handle<SceneObject>& /*target*/) {}
    static bool IsAssetExist(std::string_view /*path*/) { return false; }
};

}  // namespace gamehost
