#pragma once

#include "engine/device/AnalyticsSdk.h"
#include "lua/Reference.h"

namespace gamehost {

/// Starts the analytics SDK and sends the scripts' events to it. Main thread only.
class AnalyticsManager {
public:
    static constexpr int Version = 1;

    /// With the settings "analytics_app_id" and "analytics_server". Each call sends "app_start".
    static void LaunchTrack();
    /// Keys and values are texts or numbers; anything else throws, and nothing is sent.
    static void SendEvent(const OptionalText& eventName, const lua::Table& properties);
    static void SetUserID(const OptionalText& id);
    /// Attached to every later event.
    static void SetSuperProperties(const OptionalText& key, const OptionalText& value);

    /// For debugging.
    static std::string DumpDict(const AnalyticsSdk::Properties& map);
};

}  // namespace gamehost
