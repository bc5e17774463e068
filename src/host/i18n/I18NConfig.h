#pragma once

#include <string>
#include <vector>

#include "host/i18n/EnLanguage.h"

namespace gamehost {

/// The packaged "i18n_config.json". Its lists hold language codes; one that is unknown has no effect.
struct I18NConfig {
    /// A file that is missing gives the defaults; so does a bad one, which is logged.
    static I18NConfig Read();

    /// The phone's language where it is enabled, and else the default.
    EnLanguage LanguageFor(std::string_view systemLanguage) const;
    bool CollectsChinese(EnLanguage language) const;

    std::vector<std::string> enabled_text_langs = {"zh_cn", "en", "th", "de", "es"};
    EnLanguage default_text_lang = EnLanguage::EN;
    std::vector<std::string> collect_chinese_langs;
};

}  // namespace gamehost
