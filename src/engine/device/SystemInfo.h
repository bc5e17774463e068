#pragma once

#include <string>

namespace gamehost {

enum class NetworkReachability { NotReachable, CarrierData, LocalNetwork };

/// What the phone says of itself.
class SystemInfo {
public:
    static std::string DeviceId();
    static std::string DeviceModel();
    /// A language tag such as "en" or "zh-TW".
    static std::string SystemLanguage();
    static NetworkReachability Reachability();
    /// Whether the game is streamed by the cloud client instead of being installed on the player's phone.
    static bool IsCloudClient();
};

}  // namespace gamehost
