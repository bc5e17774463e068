#include "host/ui/animation/AniBridgeConstSettings.h"

#include <algorithm>

#include "engine/assets/BuiltinAssets.h"
#include "engine/core/EngineLog.h"

namespace gamehost {

bool AniBridgeConstSettings::AnimLoopContains(std::string_view name) const {
    return std::ranges::find(AnimLoop, name, &AnimIDTipOptions::name) != AnimLoop.end();
}

bool AniBridgeConstSettings::AnimIDContains(std::string_view name) const {
    return std::ranges::find(AnimID, name, &AnimIDTipOptions::name) != AnimID.end();
}

AniBridgeConstSettingsMgr& AniBridgeConstSettingsMgr::Instance() {
    static AniBridgeConstSettingsMgr ms_instance;
    return ms_instance;
}

Handle<AniBridgeConstSettings> AniBridgeConstSettingsMgr::settings() {
    if (m_assetsProcessorConstSetting) return m_assetsProcessorConstSetting;
    try {
        m_assetsProcessorConstSetting =
            BuiltinAssets::Find(settingPath, ClassOf<AniBridgeConstSettings>()).As<AniBridgeConstSettings>();
    } catch (const std::exception& error) {
        EngineLog::Exception(error);
    }
    return m_assetsProcessorConstSetting;
}

}  // namespace gamehost
