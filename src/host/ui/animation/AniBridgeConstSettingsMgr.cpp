/*
 * Hands out the shared settings from a single manager that is created on first use and keeps the
 * asset once it has loaded.
 */
#include "host/ui/animation/AniBridgeConstSettingsMgr.h"

#include "engine/assets/BuiltinAssets.h"
#include "engine/core/EngineLog.h"

namespace gamehost {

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
        // The exception goes no further than the log; the member is still empty, so the caller
        // gets an empty handle.
        EngineLog::Exception(error);
    }
    return m_assetsProcessorConstSetting;
}

}  // namespace gamehost
