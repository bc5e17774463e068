#pragma once

#include <array>
#include <unordered_map>

#include "base/Result.h"
#include "host/i18n/EnLanguage.h"

namespace gamehost {

/// The translations that need no scripts: "i18n_fixed.json" of the persistent data folder, or else the packaged
/// one.
class I18N_FixedTranslator {
public:
    /// A file that cannot be read is logged and gives an empty table.
    static I18N_FixedTranslator Load();

    /// Nothing when the text has no row, or its row nothing for the language.
    OptionalText Find(const std::string& src, EnLanguage lang) const;

private:
    /// A text for each language.
    using I18N_FixedTranslateData = std::array<std::string, static_cast<int>(EnLanguage::ES) + 1>;

    Status Parse(std::string_view text);

    std::unordered_map<std::string, I18N_FixedTranslateData> m_dataDic;
};

}  // namespace gamehost
