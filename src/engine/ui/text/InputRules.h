#pragma once

#include <functional>

#include "engine/text/TextEditor.h"

namespace gamehost {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password, Pin };

enum class LineType {
    SingleLine,
    MultiLineSubmit,   ///< Wraps, and Return submits.
    MultiLineNewline,  ///< Wraps, and Return begins a line.
};

/// What an input field accepts.
struct InputRules {
    /// In 16-bit units, whatever the limit.
    static constexpr int kMaxLength = 16384;

    /// Gets the text so far, the position and the new unit; gives the unit to insert, or 0 for none.
    using Validator = std::function<char16_t(std::u16string_view, int, char16_t)>;

    ContentType content = ContentType::Standard;
    LineType lines = LineType::SingleLine;
    /// In 16-bit units; 0 for none.
    int limit = 0;

    bool IsSecret() const { return content == ContentType::Password || content == ContentType::Pin; }

    /// Replaces the selection by what it accepts of `typed`; when that is nothing, the selection stays. A
    /// validator takes the place of the content type's rule.
    void Type(TextEditor& editor, std::u16string_view typed, const Validator& validator) const;
};

}  // namespace gamehost
