#pragma once

#include <vector>

#include "base/Format.h"

namespace gamehost {

/// The default instance of the analytics SDK. Its failures stay with it. Main thread only.
class AnalyticsSdk {
public:
    enum class Mode { Normal, Debug };

    /// Whose events go where. Times are reported in the device's time zone.
    struct Token {
        std::string appId;
        std::string serverUrl;
        Mode mode = Mode::Normal;
    };

    /// Of two entries with one key, the first counts.
    using Properties = std::vector<std::pair<std::string, std::string>>;

    /// App start, app end, app crash and app install.
    static constexpr int kAllAutomaticEvents = 51;

    static void Start(const Token& token);
    static void EnableAutoTrack(int eventKinds);
    static void Track(const std::string& eventName, const Properties& properties);
    static void Identify(const OptionalText& distinctId);
    static OptionalText DistinctId();
    /// They are attached to every later event.
    static void SetSuperProperties(const Properties& properties);
};

}  // namespace gamehost
