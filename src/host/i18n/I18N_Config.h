#pragma once

#include "base/Format.h"
#include "host/i18n/EnLanguage.h"

namespace gamehost {

/// The fixed names of the localisation runtime, and the codes of the languages.
struct I18N_Config {
    static constexpr std::string_view LANG_SETTING_KEY = "CUR_LANG";
    static constexpr std::string_view FONT_SETTING_RESOURCES_PATH =
        "Assets/Fonts/I18N_Font/I18N_FontSetting.asset";
    static constexpr std::string_view FONT_SETTING_RESOURCES_NAME = "I18N_FontSetting";
    static constexpr std::string_view TEMPLATE_FOLDER = "Assets/Effects/I18N_prefabs";
    static constexpr std::string_view MATERIAL_FOLDER = "assets/effects/i18n_materials";
    static constexpr std::string_view I18N_VERSION_FILE = "i18n_version.json";
    static constexpr std::string_view FIXED_TRANSLATE_FILE = "i18n_fixed.json";

    /// Its name in lower case, such as "zh_cn"; nothing for a value without a name.
    static OptionalText CodeOf(EnLanguage language);
    static std::optional<EnLanguage> LanguageOfCode(std::string_view code);
    /// For a phone's language tag, such as "zh-TW" or "de_AT".
    static std::optional<EnLanguage> LanguageOfSystem(std::string_view tag);
};

}  // namespace gamehost
