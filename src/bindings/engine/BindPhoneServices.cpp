#include "bindings/Bindings.h"
#include "engine/device/SystemVolume.h"
#include "engine/device/WebView.h"

namespace gamehost {

void BindPhoneServices(Module& globals) {
    using Options = WebView::DisplayOptions;
    // The phone's in-app browser, shown over the game.
    globals
        .Library("WebViewKit")
        // (url, options) Opens the page at url in the browser, shown as the options say.
        .Method<&WebView::OpenUrl>("OpenUrl")
        // (script) Runs a script in the page that is open.
        .Method<&WebView::RunScript>("RunScript")
        // Closes the browser.
        .Method<&WebView::Close>("Close")
        // Asks the browser to forget what it has cached.
        .Method<&WebView::ClearCache>("ClearCache");
    globals
        .Struct<Options>("WebViewKit.DisplayOptions")
        // Options that show the page's address as its title, with the top bar and the ordinary back button.
        .Constructor<>()
        // The title shown above the page, unless `DisplayUrlAsPageTitle` is set.
        .Field<&Options::PageTitle>("PageTitle")
        // Whether the page's address is shown as its title.
        .Field<&Options::DisplayUrlAsPageTitle>("DisplayUrlAsPageTitle")
        // Whether the bar above the page is hidden.
        .Field<&Options::HidesTopBar>("HidesTopBar")
        // Whether the back button raises an event instead of going back in the page history.
        .Field<&Options::CustomBackButton>("CustomBackButton")
        // The colour behind the page.
        .Field<&Options::BackgroundColor>("BackgroundColor")
        // The margins around the browser, in pixels: left, top, right, bottom.
        .Field<&Options::Insets>("Insets");

    globals
        .Class<WebViewBridge>("WebViewBridge")
        // On the main thread, with what the page gave to `HostBridge.sendMessage`, whoever else listens to the
        // browser.
        .Event<&WebViewBridge::MessageReceived>("MessageReceived");

    globals.Enum<AudioStreamType>("AudioStreamType");
    globals.Enum<AudioOutputDeviceType>("AudioOutputDeviceType");
    globals
        .Class<AudioOutputDevice>("AudioOutputDevice")
        // What the phone calls it among its devices.
        .Getter<&AudioOutputDevice::id>("id")
        // Its name, for people.
        .Getter<&AudioOutputDevice::name>("name")
        // What carries the sound, as the phone names it.
        .Getter<&AudioOutputDevice::type>("type")
        // What carries the sound: the phone's own speaker, a plug or a link; `UNKNOWN` for a name that is not
        // among the types.
        .Getter<&AudioOutputDevice::Kind>("kind");
    // Volumes run from 0 to 1. Changes are reported, on the main thread, once anything has been asked.
    globals
        .Library("SystemVolume")
        // The phone's audio streams.
        .Method<&SystemVolume::SupportedStreams>("SupportedStreams")
        // The ways out for the sound, as the phone lists them.
        .Method<&SystemVolume::OutputDevices>("OutputDevices")
        // (stream) The volume of a stream, from 0 to 1.
        .Method<&SystemVolume::StreamVolume>("StreamVolume")
        // (stream) Whether a stream is muted.
        .Method<&SystemVolume::IsStreamMuted>("IsStreamMuted")
        // (device) The volume of an output device, from 0 to 1.
        .Method<&SystemVolume::DeviceVolume>("DeviceVolume")
        // (device) Whether an output device is muted.
        .Method<&SystemVolume::IsDeviceMuted>("IsDeviceMuted")
        // When the volume of a stream changes, with the volume and the stream.
        .Event<&SystemVolume::SystemVolumeChanged>("SystemVolumeChanged")
        // When a stream is muted or unmuted, with whether it is muted and the stream.
        .Event<&SystemVolume::SystemMuteChanged>("SystemMuteChanged")
        // When the volume of an output device changes, with the volume and the device.
        .Event<&SystemVolume::DeviceVolumeChanged>("DeviceVolumeChanged")
        // When an output device is muted or unmuted, with whether it is muted and the device.
        .Event<&SystemVolume::DeviceMuteChanged>("DeviceMuteChanged");
}

}  // namespace gamehost
