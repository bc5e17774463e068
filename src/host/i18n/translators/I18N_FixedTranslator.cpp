/*
 * Reads a JSON table of translations and answers lookups by source text and language. Load picks
 * the file and has Parse fill the table, with a row of texts for each source; Find then reads the
 * column that has the language's number.
 */
#include "host/i18n/translators/I18N_FixedTranslator.h"

#include "base/Files.h"
#include "base/Json.h"
#include "engine/assets/Package.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "host/i18n/I18N_Config.h"

namespace gamehost {

I18N_FixedTranslator I18N_FixedTranslator::Load() {
    const std::string_view name = I18N_Config::FIXED_TRANSLATE_FILE;
    // A file in the persistent folder replaces the packaged one as a whole; the two are not
    // merged.
    const bool patched = FileExists(Folders::Persistent / name);
    const fs::path path = (patched ? Folders::Persistent : Folders::Packaged) / name;
    // For the packaged file, `path` serves the log messages alone, as the package is asked by
    // name.
    const Result<Bytes> text = patched ? ReadBytes(path) : Package::Read(name);
    I18N_FixedTranslator table;
    if (!text) {
        EngineLog::Error("[[[[[[[[[[[[[[加载固定翻译表失败: {0}\n{1}", path, text.Reason());
    } else if (const Status parsed = table.Parse(AsText(*text)); !parsed) {
        EngineLog::Error("{0}: {1}", path, parsed.Reason());
    }
    return table;
}

Status I18N_FixedTranslator::Parse(std::string_view text) {
    const auto document = ParseJson(text, JsonDialect::Authored);
    if (!document) return Failure{document.Reason()};
    const json::value* dataList = FindMember(*document, "dataList");
    if (!dataList || !dataList->is_array()) return Fail("expected a record with the list \"dataList\"");

    I18N_FixedTranslateData codes;
    // Columns are numbered like the languages, so every value from 0 to ES must have a code.
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = *I18N_Config::CodeOf(static_cast<EnLanguage>(i));
    for (const json::value& record : dataList->get_array()) {
        I18N_FixedTranslateData row;
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = FindText(record, codes[i]).value_or("");
        // A copy, because the row itself is moved into the table along with its key.
        std::string source = row.front();
        // Records without a source are skipped, and of two with the same source the first stays.
        if (!source.empty()) m_dataDic.try_emplace(std::move(source), std::move(row));
    }
    return {};
}

OptionalText I18N_FixedTranslator::Find(const std::string& src, EnLanguage lang) const {
    const auto row = m_dataDic.find(src);
    if (row == m_dataDic.end()) return std::nullopt;
    const auto column = static_cast<std::size_t>(lang);
    // A language beyond the last column gets the source back, provided that the source has a row.
    const std::string& text = column < row->second.size() ? row->second[column] : src;
    // An empty cell counts as no translation, which lets the caller try elsewhere.
    return text.empty() ? OptionalText() : text;
}

}  // namespace gamehost
