#pragma once

#include "base/Format.h"
#include "host/i18n/components/I18N_ComponentBase.h"

namespace gamehost {

/// Translates the text that its label has at creation, for as long as scripts have not given it another.
class I18N_TextBase : public I18N_ComponentBase {
public:
    const std::string& SrcText() const { return m_srcText; }
    const std::string& OriginText() const { return m_originalText; }

    bool ResetOriginalValue() final;
    void Describe(Fields& fields) override;

protected:
    I18N_TextBase() = default;

    virtual void FetchLabel() = 0;
    /// Nothing without a label.
    virtual OptionalText Shown() const = 0;
    virtual void Show(const std::string& translation) = 0;

private:
    void OnInit() final;
    void OnLanguageChange(EnLanguage lang) final;

    std::string m_srcText;
    std::string m_originalText;
    /// What this component put there last. A field, so that the copy of a translated label knows it too.
    OptionalText m_translation;
};

}  // namespace gamehost
