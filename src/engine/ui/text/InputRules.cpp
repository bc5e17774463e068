#include "engine/ui/text/InputRules.h"

namespace gamehost {
namespace {

bool Holds(std::u16string_view text, char16_t unit) {
    return text.find(unit) != std::u16string_view::npos;
}

bool IsDigit(char16_t unit) {
    return unit >= '0' && unit <= '9';
}

bool IsAlphanumeric(char16_t unit) {
    return IsDigit(unit) || (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z');
}

bool FitsNumber(std::u16string_view text, int position, char16_t unit, bool decimal) {
    if (position == 0 && text.starts_with('-')) return false;
    return IsDigit(unit) || (unit == '-' && position == 0) || (unit == '.' && decimal && !Holds(text, '.'));
}

bool Fits(ContentType content, std::u16string_view text, int position, char16_t unit) {
    switch (content) {
        case ContentType::IntegerNumber: return FitsNumber(text, position, unit, false);
        case ContentType::DecimalNumber: return FitsNumber(text, position, unit, true);
        case ContentType::Alphanumeric: return IsAlphanumeric(unit);
        case ContentType::EmailAddress:
            return IsAlphanumeric(unit) || Holds(u".!#$%&'*+-/=?^_`{|}~", unit) ||
                   (unit == '@' && !Holds(text, '@'));
        case ContentType::Pin: return IsDigit(unit);
        default: return true;
    }
}

}  // namespace

void InputRules::Type(TextEditor& editor, std::u16string_view typed, const Validator& validator) const {
    const int maxLength = limit > 0 ? std::min(limit, kMaxLength) : kMaxLength;
    TextEditor edited = editor;
    edited.Insert({});
    const int lengthBefore = edited.Length();

    const auto accept = [&](char16_t& unit) {
        if (unit < ' ' && (unit != '\n' || lines == LineType::SingleLine)) return false;
        if (validator) return (unit = validator(edited.Units(), edited.Caret(), unit)) != 0;
        return Fits(content, edited.Units(), edited.Caret(), unit);
    };
    for (std::size_t at = 0; at < std::min<std::size_t>(typed.size(), kMaxLength);) {
        // The halves of a surrogate pair come in together or not at all.
        std::u16string letter(typed.substr(at, (typed[at] & 0xFC00) == 0xD800 ? 2 : 1));
        at += letter.size();
        if (edited.Length() + std::ssize(letter) > maxLength) break;
        if (std::ranges::all_of(letter, accept)) edited.Insert(letter);
    }
    if (edited.Length() > lengthBefore) editor = std::move(edited);
}

}  // namespace gamehost
