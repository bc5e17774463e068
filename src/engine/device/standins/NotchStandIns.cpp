#include "engine/device/Notch.h"
#include "engine/device/Phone.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {

void InstallNotchStandIns() {
    constexpr int kDefaultLevel = 33;
    const int level = Phone::DescribedCount("sdk_level");
    const auto tools = StandIn::New(std::string(Notch::kLibraryClass));
    tools->Answer("getNotchHeight", Notch::Height())
        .Answer("isNotchScreen", Notch::Height() > 0)
        .Answer("getSDKVersion", level > 0 ? level : kDefaultLevel);
    Phone::Class(Notch::kLibraryClass).Answer("getFullScreenTools", JavaObject(tools));
}

}  // namespace gamehost
