#pragma once

#include "engine/ui/text/InputFieldBase.h"

namespace gamehost {

/// The input field for a rich-text label, which applies the tags of the text once the editing has ended.
class RichTextInputField final : public InputFieldBase {
public:
    /// See `InputRules::Validator`.
    using OnValidateInput = Callback<struct RichTextInputFieldValidateKind, char16_t(OptionalText, int, char16_t)>;

    OnValidateInput ValidateInput;

private:
    InputRules::Validator Validator() const override { return AsValidator(ValidateInput); }
    bool AppliesTags() const override { return true; }
};

}  // namespace gamehost
