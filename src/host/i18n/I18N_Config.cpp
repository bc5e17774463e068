/*
 * Converts between languages, their codes and phone language tags. Codes are derived from the
 * names in EnLanguage, so renaming a value there changes what configuration files and stored
 * settings must contain.
 */
#include "host/i18n/I18N_Config.h"

#include <algorithm>

#include "base/Text.h"

namespace gamehost {
namespace {

using enum EnLanguage;

constexpr std::pair<std::string_view, EnLanguage> kSystemLanguages[] = {
    {"en", EN}, {"ko", KO}, {"ja", JP}, {"th", TH}, {"vi", VN}, {"de", DE}, {"ru", RU}, {"es", ES}};

/// The script decides where the tag names one, and else the region.
bool IsTraditional(const std::vector<std::string_view>& subtags) {
    const auto has = [&](std::string_view subtag) { return std::ranges::count(subtags, subtag) > 0; };
    // A named script overrules the region: "zh-Hans-HK" is not traditional, while "zh-HK" is.
    return has("hant") || (!has("hans") && (has("tw") || has("hk") || has("mo")));
}

}  // namespace

OptionalText I18N_Config::CodeOf(EnLanguage language) {
    const std::string_view name = EnumName(language);
    return name.empty() ? OptionalText() : ToLower(name);
}

std::optional<EnLanguage> I18N_Config::LanguageOfCode(std::string_view code) {
    const auto language = ParseEnum<EnLanguage>(ToUpper(code));
    // Upper-casing would accept any spelling, so the code is derived back and compared: "En"
    // parses as EN, but its code "en" differs, and nothing is returned.
    return language && CodeOf(*language) == code ? language : std::nullopt;
}

std::optional<EnLanguage> I18N_Config::LanguageOfSystem(std::string_view tag) {
    const std::string plain = Replace(ToLower(tag), "_", "-");
    const auto subtags = Split(plain, '-');
    // "zh_TW" becomes "zh-tw" and gives ZH_TW, as do the other traditional tags.
    if (subtags[0] == "zh") return IsTraditional(subtags) ? ZH_TW : ZH_CN;
    for (const auto& [name, language] : kSystemLanguages)
        if (subtags[0] == name) return language;
    return std::nullopt;
}

}  // namespace gamehost
