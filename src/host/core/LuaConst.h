#pragma once

#include <string>

#include "engine/core/Folders.h"

namespace gamehost {

/// The folders and switches of the binding runtime.
struct LuaConst {
    /// The script folder in the bundles: "Lua64" or "Lua32" from the first boot on.
    static inline std::string osDir = "Android";
    static inline bool openLuaSocket = true;
    static inline bool openLuaDebugger = false;

    static std::string rootDir() { return Folders::Data.string() + "/Scripts/BindRt"; }
    static std::string luaDir() { return rootDir() + "/Lua"; }
    static std::string bindRtDir() { return rootDir() + "/BindRt/Lua"; }
    static std::string developDir() { return Folders::Data.string() + "/../../../Assets/Scripts/BindRt"; }
    static std::string luaResDir() { return Folders::Persistent.string() + "/Android/Lua"; }
    static std::string zbsDir() { return luaResDir() + "/mobdebug/"; }
};

}  // namespace gamehost
