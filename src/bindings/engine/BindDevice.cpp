#include "bindings/Bindings.h"
#include "engine/device/Phone.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"

namespace gamehost {

void BindDevice(Module& globals) {
    Module engine = globals.Open("Engine");

    engine.Enum<NetworkReachability>("NetworkReachability");
    // What the phone says of itself.
    engine
        .Library("SystemInfo")
        // The phone's own id, which stays the same for as long as its data folder does.
        .Getter<&SystemInfo::DeviceId>("DeviceId")
        // The phone's model, as it names it.
        .Getter<&SystemInfo::DeviceModel>("DeviceModel")
        // The phone's language, as a tag such as "en" or "zh-TW".
        .Getter<&SystemInfo::SystemLanguage>("SystemLanguage")
        // How the phone reaches the network, if it does.
        .Getter<&SystemInfo::Reachability>("Reachability");

    engine
        .Library("Application")
        // (url) Hands a URL to the system, which opens it in a browser, a store or another app; a text that is no
        // URL, and a failure to start its handler, are logged.
        .Method<&UrlOpener::OpenURL>("OpenURL");
    engine
        .Library("Phone")
        // The latest calls that the phone received, oldest first, as "class.method(argument, argument)", with
        // their tokens masked; a very long one is cut.
        .Method<&Phone::ReceivedCalls>("ReceivedCalls");
}

}  // namespace gamehost
