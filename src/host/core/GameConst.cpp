#include "host/core/GameConst.h"

#include "engine/core/Folders.h"
#include "engine/core/Settings.h"

namespace gamehost {

void GameConst::Load() {
    DefaultPatchHost = Settings::Get("patch_host");
    LuaDir = Folders::Data / "Lua";
}

}  // namespace gamehost
