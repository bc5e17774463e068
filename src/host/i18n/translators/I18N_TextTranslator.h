#pragma once

#include "host/i18n/translators/I18N_FixedTranslator.h"
#include "host/i18n/translators/Translators.h"

namespace gamehost {

/// Translates by the fixed table, which is read at the first translation, and else by the scripts' function. An
/// error of that function is logged and gives the source.
class I18N_TextTranslator final : public ITextTranslator {
public:
    static OptionalText GetWWWStreamingAssetPath(OptionalText path) { return path; }

    void SetLuaTranslateFunc(TranslateFunc function) override { m_translateFunc = std::move(function); }
    OptionalText DoTranslate(const OptionalText& src, EnLanguage lang, int contextID, bool isOnlyFixed) override;

private:
    TranslateFunc m_translateFunc;
    std::optional<I18N_FixedTranslator> m_fixedTranslator;
};

}  // namespace gamehost
