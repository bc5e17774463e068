#include "bindings/Bindings.h"
#include "engine/device/Phone.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"

namespace gamehost {

void BindDevice(Module& globals) {
    Module engine = globals.Open("Engine");

    engine.Enum<NetworkReachability>("NetworkReachability");
    engine.Library("SystemInfo")
        .Getter<&SystemInfo::DeviceId>("DeviceId")
        .Getter<&SystemInfo::DeviceModel>("DeviceModel")
        .Getter<&SystemInfo::SystemLanguage>("SystemLanguage")
        .Getter<&SystemInfo::Reachability>("Reachability");

    engine.Library("Application").Method<&UrlOpener::OpenURL>("OpenURL");
    engine.Library("Phone").Method<&Phone::ReceivedCalls>("ReceivedCalls");
}

}  // namespace gamehost
