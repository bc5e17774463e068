#pragma once

#include "host/ui/animation/AniBridgeConstSettings.h"

namespace gamehost {

/// Loads the shared settings from the built-in assets, which a game's own file replaces.
class AniBridgeConstSettingsMgr {
public:
    static constexpr std::string_view settingPath =
        "Assets/Plugins/PLOV_tools/AnimBridge/Runtime/AniBridgeConstSettings.asset";

    static AniBridgeConstSettingsMgr& Instance();

    /// Empty while the asset cannot be read; each call tries again then.
    Handle<AniBridgeConstSettings> settings();

private:
    Handle<AniBridgeConstSettings> m_assetsProcessorConstSetting;
};

}  // namespace gamehost
