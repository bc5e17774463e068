/*
 * Remembers a label's source text and its last translation, to tell its own text from one that
 * scripts have set. Later changes translate the source again, and not the translation on show.
 */
#include "host/i18n/components/I18N_TextBase.h"

#include "engine/scene/Fields.h"
#include "host/i18n/I18N_Mgr.h"

namespace gamehost {

void I18N_TextBase::Describe(Fields& fields) {
    I18N_ComponentBase::Describe(fields);
    fields("srcText", m_srcText);
    fields("_originalText", m_originalText);
    fields("_translation", m_translation);
}

void I18N_TextBase::OnInit() {
    FetchLabel();
    const OptionalText shown = Shown();
    // A copy of a translated label shows the translation, which must not become its source.
    if (!shown || shown == m_translation) return;
    m_srcText = *shown;
    if (m_originalText.empty()) m_originalText = *shown;
}

// True only if the label's text differs from the stored original; the source text stays as it was.
bool I18N_TextBase::ResetOriginalValue() {
    FetchLabel();
    const OptionalText shown = Shown();
    return shown && std::exchange(m_originalText, *shown) != *shown;
}

void I18N_TextBase::OnLanguageChange(EnLanguage) {
    const OptionalText shown = Shown();
    const bool untouched = m_originalText.empty() || shown == m_originalText || shown == m_translation;
    if (!shown || m_srcText.empty() || !untouched) return;
    m_translation = I18N_Mgr::Instance().DoTextTranslate(m_srcText);
    // The scripts' function may have destroyed the label.
    if (Shown()) Show(*m_translation);
}

}  // namespace gamehost
