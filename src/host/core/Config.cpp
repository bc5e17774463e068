#include "host/core/Config.h"

#include "engine/core/Folders.h"
#include "engine/core/Settings.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace gamehost {

bool Config::LuaUseAssetbundle() {
    return Folders::Content.empty() || !Settings::GetBool("scripts_from_disk");
}

RenderMode Config::GetRenderMode(int mode) {
    if (mode == 3) return RenderMode::World;
    return mode == 2 ? RenderMode::Camera : RenderMode::Overlay;
}

void Config::SetReferenceResolution(CanvasScaler& camerascaler, float width, float height) {
    camerascaler.SetReferenceResolution({width, height});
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
