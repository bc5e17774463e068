#include "engine/device/Notch.h"
#include "engine/device/Phone.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {

void InstallNotchStandIns() {
    const auto tools = StandIn::New(std::string(Notch::kLibraryClass));
    tools->Answer("getNotchHeight", Notch::Height())
        .Answer("isNotchScreen", Notch::Height() > 0)
        .Answer("getSDKVersion", Phone::DescribedCount("sdk_level"));
    Phone::Class(Notch::kLibraryClass).Answer("getFullScreenTools", JavaObject(tools));
    Phone::Activity()->Answer("getWindow", JavaObject(StandIn::New("android.view.Window")));
}

}  // namespace gamehost
