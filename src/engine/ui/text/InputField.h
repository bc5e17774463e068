#pragma once

#include "engine/ui/text/InputFieldBase.h"

namespace gamehost {

/// The input field for a plain label. Tags are always shown as they were typed.
class InputField final : public InputFieldBase {
public:
    /// See `InputRules::Validator`.
    using OnValidateInput = Callback<struct InputFieldValidateKind, char16_t(OptionalText, int, char16_t)>;

    OnValidateInput ValidateInput;

private:
    InputRules::Validator Validator() const override { return AsValidator(ValidateInput); }
    bool AppliesTags() const override { return false; }
};

}  // namespace gamehost
