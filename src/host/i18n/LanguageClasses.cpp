/*
 * Adds the localising components and the font settings asset to the class registry, which has to
 * happen before a file that names one of them is read.
 */
#include "host/i18n/LanguageClasses.h"

#include "engine/scene/ClassRegistry.h"
#include "host/i18n/I18N_TextFontSetting.h"
#include "host/i18n/components/I18N_Image.h"
#include "host/i18n/components/I18N_Material.h"
#include "host/i18n/components/I18N_RawImage.h"
#include "host/i18n/components/I18N_RichText.h"
#include "host/i18n/components/I18N_SpriteRenderer.h"
#include "host/i18n/components/I18N_SwitchButtonActiveState.h"
#include "host/i18n/components/I18N_Template.h"
#include "host/i18n/components/I18N_Test.h"
#include "host/i18n/components/I18N_Text.h"
#include "host/i18n/components/I18N_TextFont.h"
#include "host/i18n/components/I18N_TextMesh.h"

namespace gamehost {

void RegisterLanguageClasses() {
    // The shared bases are not listed, only the classes that a file can name; a new component has
    // to be added to one of these calls.
    ClassRegistry::Add<I18N_Text, I18N_RichText, I18N_TextMesh, I18N_TextFont, I18N_TextFontSetting>();
    ClassRegistry::Add<I18N_Image, I18N_RawImage, I18N_SpriteRenderer, I18N_Material, I18N_Template>();
    ClassRegistry::Add<I18N_SwitchButtonActiveState, I18N_Test>();
}

}  // namespace gamehost
