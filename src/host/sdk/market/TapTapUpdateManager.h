#pragma once

#include "host/sdk/market/MarketClient.h"

namespace gamehost {

/// Sends the player to the game's update page in the TapTap client.
class TapTapUpdateManager {
public:
    static bool TapTapIsExist() { return InstalledClient().has_value(); }

    /// Does nothing without the client.
    static void Update(int appId) {
        if (const OptionalText client = InstalledClient())
            MarketClient::Open(MarketClient::TapTapLink(Format("app_id={0}&source=outer|update", appId)), client);
    }

private:
    static OptionalText InstalledClient() {
        for (const char* package : {"com.taptap", "com.taptap.pad"})
            if (MarketClient::Check(package) == MarketClient::Presence::Installed) return package;
        return std::nullopt;
    }
};

}  // namespace gamehost
