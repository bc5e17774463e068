/*
 * Lets the text component translate a TextMesh, which can be set as a field.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "engine/text/TextMesh.h"
#include "host/i18n/components/I18N_TextBase.h"

namespace gamehost {

class I18N_TextMesh final : public I18N_TextBase {
public:
    Handle<TextMesh> text;

    void Describe(Fields& fields) override {
        I18N_TextBase::Describe(fields);
        fields("text", text);
    }

private:
    void FetchLabel() override { Fetch(text); }
    OptionalText Shown() const override { return text ? text->Text : OptionalText(); }
    // Needs no check of its own: the base calls it only after Shown has given a text.
    void Show(const std::string& translation) override { text->Text = translation; }
};

}  // namespace gamehost
