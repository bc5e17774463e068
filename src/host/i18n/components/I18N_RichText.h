#pragma once

#include "engine/ui/text/RichTextText.h"
#include "host/i18n/components/I18N_TextBase.h"

namespace gamehost {

/// Always for the label of its own object.
class I18N_RichText final : public I18N_TextBase {
private:
    void FetchLabel() override { Fetch(m_richText); }
    OptionalText Shown() const override { return m_richText ? m_richText->GetText() : OptionalText(); }
    void Show(const std::string& translation) override { m_richText->SetText(translation); }

    Handle<RichTextText> m_richText;
};

}  // namespace gamehost
