#include "host/i18n/WordSpacer.h"

#include <unicode/uchar.h>

#include "base/Utf.h"

namespace gamehost {
namespace {

bool IsOneOf(char16_t c, std::u16string_view set) {
    return set.find(c) != std::u16string_view::npos;
}

/// Whether a space belongs between `before` and the start of `rest`. `second` lies two units ahead of `rest`, even
/// where that is inside a tag.
bool WantsSpace(char16_t second, char16_t before, std::u16string_view rest) {
    const auto letter = WordSpacer::IsLetter;
    const char16_t own = rest[0];
    if (own == ' ' || before == ' ') return false;

    if (u_islower(before) && u_isupper(own)) return true;
    if (u_isdigit(own) && letter(before) && letter(second)) return true;
    if (IsOneOf(before, u"),]}") && (u_isdigit(own) || letter(own))) return true;
    // Not in a time of day.
    if (before == ':' && (letter(own) || (u_isdigit(own) && !u_isdigit(second)))) return true;
    if (own == '(') return !rest.starts_with(u"(s)");
    if (IsOneOf(own, u"+[{")) return letter(before) || (u_ispunct(before) && !IsOneOf(before, u"[("));
    // Not before a unit of one letter.
    return u_isdigit(before) && rest.size() > 1 && letter(own) && letter(rest[1]);
}

}  // namespace

bool WordSpacer::IsLetter(char16_t c) {
    return u_isalpha(c) || IsThai(c);
}

std::string WordSpacer::InsertSpace(std::string text) {
    const std::u16string units = ToUtf16(text);
    std::u16string spaced = units.substr(0, 1);
    bool inTag = units.starts_with('<');
    char16_t beforeTag = ' ';

    for (std::size_t i = 1; i < units.size(); ++i) {
        char16_t before = units[i - 1];
        if (inTag && before == '>' && units[i] != '<') {
            inTag = false;
            before = beforeTag;
        } else if (!inTag && units[i] == '<') {
            inTag = true;
            beforeTag = before;
        }
        if (!inTag && WantsSpace(i > 1 ? units[i - 2] : ' ', before, std::u16string_view(units).substr(i)))
            spaced += ' ';
        spaced += units[i];
    }
    return spaced.size() == units.size() ? std::move(text) : ToUtf8(spaced);
}

}  // namespace gamehost
