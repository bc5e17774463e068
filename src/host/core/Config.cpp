#include "host/core/Config.h"

#include "engine/core/Folders.h"
#include "engine/core/Settings.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/Fields.h"

namespace gamehost {

bool Config::LuaUseAssetbundle() {
    return Folders::Content.empty() || !Settings::GetBool("scripts_from_disk");
}

std::string Config::GetDeviceUID() {
    return SystemInfo::DeviceId();
}

void Config::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("LuaUseAssetbundleInEditor", LuaUseAssetbundleInEditor);
    fields("ResUseAssetbundleInEditor", ResUseAssetbundleInEditor);
    fields("AutoUpdateInEditor", AutoUpdateInEditor);
    fields("EnableNetworkLog", EnableNetworkLog);
}

}  // namespace gamehost
