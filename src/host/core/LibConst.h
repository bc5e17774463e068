#pragma once

#include <string_view>

#include "engine/core/Folders.h"

namespace gamehost {

struct LibConst {
    static constexpr std::string_view PlatformName = "Android";
    static constexpr std::string_view TargetPlatformName = PlatformName;
    static constexpr std::string_view AbExtName = ".bundle";
    static constexpr bool UseBundleInEditor = true;

    static std::string DataPath() { return Folders::Data; }
};

}  // namespace gamehost
