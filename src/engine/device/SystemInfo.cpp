#include "engine/device/SystemInfo.h"

#include "base/Json.h"
#include "base/Md5.h"
#include "engine/core/Folders.h"
#include "engine/device/Phone.h"

namespace gamehost {

std::string SystemInfo::DeviceId() {
    // Each data folder is a phone of its own, and stays the same one.
    return Phone::DescribedText("device_id", Md5::Of(Folders::Persistent.native()));
}

std::string SystemInfo::DeviceModel() {
    return Phone::DescribedText("model", "Simulated phone");
}

std::string SystemInfo::SystemLanguage() {
    return Phone::DescribedText("language", "en");
}

NetworkReachability SystemInfo::Reachability() {
    return ParseEnum<NetworkReachability>(Phone::DescribedText("network"))
        .value_or(NetworkReachability::LocalNetwork);
}

bool SystemInfo::IsCloudClient() {
    return Phone::Described("cloud_client").is_object();
}

}  // namespace gamehost
