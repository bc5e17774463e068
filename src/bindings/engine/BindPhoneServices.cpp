#include "bindings/Bindings.h"
#include "engine/device/SystemVolume.h"
#include "engine/device/WebView.h"

namespace gamehost {

void BindPhoneServices(Module& globals) {
    using Options = WebView::DisplayOptions;
    globals.Library("WebViewKit")
        .Method<&WebView::OpenUrl>("OpenUrl")
        .Method<&WebView::RunScript>("RunScript")
        .Method<&WebView::Close>("Close")
        .Method<&WebView::ClearCache>("ClearCache");
    globals.Struct<Options>("WebViewKit.DisplayOptions")
        .Constructor<>()
        .Field<&Options::PageTitle>("PageTitle")
        .Field<&Options::DisplayUrlAsPageTitle>("DisplayUrlAsPageTitle")
        .Field<&Options::HidesTopBar>("HidesTopBar")
        .Field<&Options::CustomBackButton>("CustomBackButton")
        .Field<&Options::BackgroundColor>("BackgroundColor")
        .Field<&Options::Insets>("Insets");

    globals.Class<WebViewBridge>("WebViewBridge").Event<&WebViewBridge::MessageReceived>("MessageReceived");

    globals.Enum<AudioStreamType>("AudioStreamType");
    globals.Enum<AudioOutputDeviceType>("AudioOutputDeviceType");
    globals.Class<AudioOutputDevice>("AudioOutputDevice")
        .Getter<&AudioOutputDevice::id>("id")
        .Getter<&AudioOutputDevice::name>("name")
        .Getter<&AudioOutputDevice::type>("type")
        .Getter<&AudioOutputDevice::Kind>("kind");
    globals.Library("SystemVolume")
        .Method<&SystemVolume::SupportedStreams>("SupportedStreams")
        .Method<&SystemVolume::OutputDevices>("OutputDevices")
        .Method<&SystemVolume::StreamVolume>("StreamVolume")
        .Method<&SystemVolume::IsStreamMuted>("IsStreamMuted")
        .Method<&SystemVolume::DeviceVolume>("DeviceVolume")
        .Method<&SystemVolume::IsDeviceMuted>("IsDeviceMuted")
        .Event<&SystemVolume::SystemVolumeChanged>("SystemVolumeChanged")
        .Event<&SystemVolume::SystemMuteChanged>("SystemMuteChanged")
        .Event<&SystemVolume::DeviceVolumeChanged>("DeviceVolumeChanged")
        .Event<&SystemVolume::DeviceMuteChanged>("DeviceMuteChanged");
}

}  // namespace gamehost
