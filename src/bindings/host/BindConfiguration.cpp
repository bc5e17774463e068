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
        // Whether this is a development build, for scripts; true by default. Scripts may overwrite it, and the
        // others, for the rest of the process.
        .Field<&GameConst::DevVersion>("DevVersion")
        // The game's version, for scripts; nil by default.
        .Field<&GameConst::GameVersion>("GameVersion")
        // The patch server as "host:port", from the setting "patch_host".
        .Field<&GameConst::DefaultPatchHost>("DefaultPatchHost")
        // Whether scripts skip the update; false by default.
        .Field<&GameConst::SkipAutoUpdate>("SkipAutoUpdate")
        // Whether this is a release build, in which a missing translated picture outside Chinese is expected; true
        // by default.
        .Field<&GameConst::ReleaseVersion>("ReleaseVersion")
        // Whether this is the cloud build, for scripts; false by default.
        .Field<&GameConst::CloudVersion>("CloudVersion")
        // Whether this is the overseas build, which hides the objects it leaves out; true by default.
        .Field<&GameConst::OverseaVersion>("OverseaVersion")
        // The script folder, "Lua" in the data folder.
        .Field<&GameConst::LuaDir>("LuaDir")
        // The folder of the UI templates, where windows are found; "Assets/UI" by default.
        .Field<&GameConst::UIDir>("UIDir");

    globals
        .Class<Config, Behaviour>("Config")
        // (x, y, width, height) The rectangle of those parts.
        .Method<&Config::SetViewportRect>("SetViewportRect")
        // (mode) The canvas render mode of a number: 3 the world, 2 a camera, any other the overlay.
        .Method<&Config::GetRenderMode>("GetRenderMode")
        // (camerascaler, width, height) The size that the scaler fits the canvas to.
        .Method<&Config::SetReferenceResolution>("SetReferenceResolution")
        // The id of this device.
        .Method<&Config::GetDeviceUID>("GetDeviceUID")
        // Kept for scripts and tools; the host does not read it.
        .Field<&Config::LuaUseAssetbundleInEditor>("LuaUseAssetbundleInEditor")
        // Kept for scripts and tools; the host does not read it.
        .Field<&Config::ResUseAssetbundleInEditor>("ResUseAssetbundleInEditor")
        // Kept for scripts and tools; the host does not read it.
        .Field<&Config::AutoUpdateInEditor>("AutoUpdateInEditor")
        // Whether the sockets that the network manager opens from now on log what they do; false by default.
        .Field<&Config::EnableNetworkLog>("EnableNetworkLog")
        // The level below which the host's log lines are dropped.
        .Property<&Log::Threshold, &Log::SetThreshold>("LogLevel")
        // The one created last; nil before there is one.
        .Getter<&Config::Instance>("Instance")
        // Whether scripts come from bundles: false only for a content folder with the development setting
        // "scripts_from_disk".
        .Getter<&Config::LuaUseAssetbundle>("LuaUseAssetbundle")
        // Whether assets come from bundles: always true.
        .Getter<&Config::ResUseAssetbundle>("ResUseAssetbundle")
        // Whether the game updates itself: always true, but not inside the cloud client.
        .Getter<&Config::EnableAutoUpdate>("EnableAutoUpdate");
}

}  // namespace gamehost
