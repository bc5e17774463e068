/*
 * Lays the members of a JSON file over built-in defaults, then answers from the result which
 * language suits a phone and whether a language collects Chinese texts. Read hands Parse a copy of
 * the defaults, so an error halfway leaves the originals whole to be returned.
 */
#include "host/i18n/I18NConfig.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/scene/Fields.h"
#include "host/core/GameConst.h"
#include "host/i18n/I18N_Config.h"
#include "host/resources/StreamingAssetsHelper.h"

namespace gamehost {
namespace {

constexpr const char* kFile = "i18n_config.json";

template <class T>
void ReadMember(const DataNode& record, std::string_view name, T& value) {
    // A member that is missing or null leaves the value as it was, which is how the defaults show
    // through.
    if (const auto member = record.Find(name); member && !member->IsNull()) FieldTraits<T>::Load(value, *member);
}

I18NConfig Parse(std::string_view text, I18NConfig config) {
    const json::value document = *ParseJson(text, JsonDialect::Authored);
    const DataSource source{kFile};
    const DataNode record(document, source);
    ReadMember(record, "enabled_text_langs", config.enabled_text_langs);
    ReadMember(record, "collect_chinese_langs", config.collect_chinese_langs);

    // Starting from the default's own code lets a file without this member pass the lookup below
    // and keep the default.
    std::string code = *I18N_Config::CodeOf(config.default_text_lang);
    ReadMember(record, "default_text_lang", code);
    if (const auto language = I18N_Config::LanguageOfCode(code)) {
        config.default_text_lang = *language;
    } else {
        EngineLog::Error("{0}: the default_text_lang {1} is no language code", kFile, Quoted(code));
    }
    return config;
}

bool Lists(const std::vector<std::string>& codes, EnLanguage language) {
    // Entries are compared exactly with the lower-case code, so "EN" in a list does not match
    // "en".
    return std::ranges::count(codes, I18N_Config::CodeOf(language)) > 0;
}

}  // namespace

I18NConfig I18NConfig::Read() {
    I18NConfig defaults;
    if (!GameConst::ReleaseVersion) defaults.collect_chinese_langs = {"ru", "en", "th", "vn", "de", "es"};
    try {
        const std::string text = StreamingAssetsHelper::ReadAllText(kFile);
        if (!text.empty()) return Parse(text, defaults);
    } catch (const Error& error) {
        EngineLog::Error("{0} was not read: {1}", kFile, error);
    }
    return defaults;
}

EnLanguage I18NConfig::LanguageFor(std::string_view systemLanguage) const {
    const auto language = I18N_Config::LanguageOfSystem(systemLanguage);
    // With the built-in lists a Korean phone gives KO, which is not enabled, so the answer is EN.
    return language && Lists(enabled_text_langs, *language) ? *language : default_text_lang;
}

bool I18NConfig::CollectsChinese(EnLanguage language) const {
    return Lists(collect_chinese_langs, language);
}

}  // namespace gamehost
