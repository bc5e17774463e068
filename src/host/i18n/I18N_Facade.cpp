/*
 * Creates the default translators and loaders and hands them to a manager. For sprites, templates
 * and materials one object fills both the translating and the loading hooks, so replacing one hook
 * leaves the others on the default object.
 */
#include "host/i18n/I18N_Facade.h"

#include "host/i18n/I18N_Mgr.h"
#include "host/i18n/translators/I18N_MaterialTranslator.h"
#include "host/i18n/translators/I18N_SpriteTranslator.h"
#include "host/i18n/translators/I18N_TemplateTranslator.h"
#include "host/i18n/translators/I18N_TextTranslator.h"

namespace gamehost {

void I18N_Facade::Init(I18N_Mgr& manager) {
    static bool isInit = false;
    // The flag is set before any hook is made, so a nested or later call returns here.
    if (std::exchange(isInit, true)) return;

    manager.TextTranslator = std::make_shared<I18N_TextTranslator>();

    const auto pictures = std::make_shared<I18N_SpriteTranslator>();
    manager.SpritePathTranslator = pictures;
    manager.SpriteLoader = pictures;
    manager.TextureLoader = pictures;

    const auto templates = std::make_shared<I18N_TemplateTranslator>();
    manager.TemplatePathTranslator = templates;
    manager.TemplateLoader = templates;

    const auto materials = std::make_shared<I18N_MaterialTranslator>();
    manager.MaterialPathTranslator = materials;
    manager.MaterialLoader = materials;
}

}  // namespace gamehost
