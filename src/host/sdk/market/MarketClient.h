#pragma once

#include "base/Format.h"

namespace gamehost {

/// The way to an app market's client on the phone. Main thread only.
class MarketClient {
public:
    enum class Presence { Installed, Missing, CheckFailed };

    /// Android reports an unknown package as a failure of the check.
    static Presence Check(const std::string& package);

    /// Shows the link, in that package when one is given. Only the player learns of a failure, by a toast.
    static void Open(const std::string& link, const OptionalText& package);
    static void ShowToast(std::string_view text);

    /// A link to the app page of the TapTap client, whose host is the setting "taptap_link_host".
    static std::string TapTapLink(std::string_view query);
};

}  // namespace gamehost
