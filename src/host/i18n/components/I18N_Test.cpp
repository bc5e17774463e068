/*
 * Polls two flags that are set from outside and turns them into calls on the settings and
 * I18N_Mgr.
 */
#include "host/i18n/components/I18N_Test.h"

#include "engine/core/StoredSettings.h"
#include "engine/scene/Fields.h"
#include "host/i18n/I18N_Config.h"
#include "host/i18n/I18N_Mgr.h"

namespace gamehost {

void I18N_Test::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("lang", lang);
    fields("doIt", doIt);
    fields("cleanSave", cleanSave);
}

void I18N_Test::OnFrame() {
    // Clearing comes before changing, so with both flags set the newly stored choice survives.
    if (std::exchange(cleanSave, false)) StoredSettings::SetString(I18N_Config::LANG_SETTING_KEY, "");
    if (std::exchange(doIt, false)) I18N_Mgr::Instance().SetCurLanguage(lang, true);
}

}  // namespace gamehost
