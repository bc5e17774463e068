#include "bindings/Bindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "host/core/Config.h"
#include "host/core/GameConst.h"
#include "host/core/Log.h"

namespace gamehost {

void BindConfiguration(Module& globals) {
    globals.Enum<LogLevel>("HovLib.LogLevel");

    globals.Library("GameConst")
        .HostName("Client.GameConst")
        .Field<&GameConst::DevVersion>("DevVersion")
        .Field<&GameConst::GameVersion>("GameVersion")
        .Field<&GameConst::DefaultPatchHost>("DefaultPatchHost")
        .Field<&GameConst::SkipAutoUpdate>("SkipAutoUpdate")
        .Field<&GameConst::ReleaseVersion>("ReleaseVersion")
        .Field<&GameConst::CloudVersion>("CloudVersion")
        .Field<&GameConst::OverseaVersion>("OverseaVersion")
        .Field<&GameConst::LuaDir>("LuaDir")
        .Field<&GameConst::UIDir>("UIDir");

    globals.Class<Config, Behaviour>("Config")
        .Method<&Config::SetViewportRect>("SetViewportRect")
        .Method<&Config::GetRenderMode>("GetRenderMode")
        .Method<&Config::SetReferenceResolution>("SetReferenceResolution")
        .Method<&Config::GetDeviceUID>("GetDeviceUID")
        .Field<&Config::LuaUseAssetbundleInEditor>("LuaUseAssetbundleInEditor")
        .Field<&Config::ResUseAssetbundleInEditor>("ResUseAssetbundleInEditor")
        .Field<&Config::AutoUpdateInEditor>("AutoUpdateInEditor")
        .Field<&Config::EnableNetworkLog>("EnableNetworkLog")
        .Property<&Log::Threshold, &Log::SetThreshold>("LogLevel")
        .Getter<&Config::Instance>("Instance")
        .Getter<&Config::LuaUseAssetbundle>("LuaUseAssetbundle")
        .Getter<&Config::ResUseAssetbundle>("ResUseAssetbundle")
        .Getter<&Config::EnableAutoUpdate>("EnableAutoUpdate");
}

}  // namespace gamehost
