#include "host/i18n/ThaiFontAdjuster.h"

#include "base/Utf.h"

namespace gamehost {
namespace {

constexpr char16_t kFirstTone = 0x0E48;
constexpr char16_t kFirstLowerVowel = 0x0E38;
constexpr char16_t kSaraAa = 0x0E32;
constexpr char16_t kSaraAm = 0x0E33;
constexpr char16_t kNikhahit = 0x0E4D;

// Where the forms of the five tone marks and of the three lower vowels begin.
constexpr char16_t kLowLeftTones = 0xF705;
constexpr char16_t kLowTones = 0xF70A;
constexpr char16_t kLeftTones = 0xF713;
constexpr char16_t kLowLowerVowels = 0xF718;

constexpr std::u16string_view kUpperVowels = u"\u0E31\u0E34\u0E35\u0E36\u0E37\u0E47\u0E4D";
constexpr std::u16string_view kLeftUpperVowels = u"\uF710\uF701\uF702\uF703\uF704\uF712\uF711";

bool IsTone(char16_t c) {
    return c >= kFirstTone && c <= 0x0E4C;
}
bool IsLowerVowel(char16_t c) {
    return c >= kFirstLowerVowel && c <= 0x0E3A;
}
bool IsUpperVowel(char16_t c) {
    return kUpperVowels.find(c) != std::u16string_view::npos;
}
bool IsBase(char16_t c) {
    return (c >= 0x0E01 && c <= 0x0E30) || c == 0x0E40 || c == 0x0E41;
}
bool IsAscender(char16_t c) {
    return c == 0x0E1B || c == 0x0E1D || c == 0x0E1F || c == 0x0E2C;
}
bool IsDescender(char16_t c) {
    return c == 0x0E0E || c == 0x0E0F;
}

char16_t ToneForm(char16_t tone, char16_t forms) {
    return static_cast<char16_t>(tone - kFirstTone + forms);
}

char16_t LeftForm(char16_t upperVowel) {
    return kLeftUpperVowels[kUpperVowels.find(upperVowel)];
}

/// A character and its neighbours, which are 0 beyond the text.
struct Place {
    char16_t second, previous, own, next;
};

/// True when it took the next character too.
bool AppendTone(std::u16string& result, const Place& at) {
    const char16_t base = IsLowerVowel(at.previous) ? at.second : at.previous;
    const bool overAm = at.next == kSaraAm || at.next == kNikhahit;
    if (!IsBase(base)) {
        result += IsAscender(at.second) && IsUpperVowel(at.previous) ? ToneForm(at.own, kLeftTones) : at.own;
    } else if (!IsAscender(base)) {
        result += overAm ? at.own : ToneForm(at.own, kLowTones);
    } else if (!overAm) {
        result += ToneForm(at.own, kLowLeftTones);
    } else {
        // The ring of the vowel has to move left with the tone mark, so the vowel is taken apart.
        result += {LeftForm(kNikhahit), ToneForm(at.own, kLeftTones)};
        if (at.next == kSaraAm) result += kSaraAa;
        return true;
    }
    return false;
}

char16_t FormOfOther(const Place& at) {
    if (IsAscender(at.previous) && IsUpperVowel(at.own)) return LeftForm(at.own);
    if (IsDescender(at.previous) && IsLowerVowel(at.own))
        return static_cast<char16_t>(at.own - kFirstLowerVowel + kLowLowerVowels);
    // These two lose the flourish beneath them to make room for the vowel.
    if (at.own == 0x0E10 && IsLowerVowel(at.next)) return 0xF700;
    if (at.own == 0x0E0D && IsLowerVowel(at.next)) return 0xF70F;
    return at.own;
}

}  // namespace

bool ThaiFontAdjuster::IsThaiString(std::string_view text) {
    for (std::size_t at = 0; at < text.size();)
        if (const char32_t c = NextCodePoint(text, at); c >= 0x0E00 && c <= 0x0E7F) return true;
    return false;
}

std::string ThaiFontAdjuster::Adjust(std::string text) {
    if (!IsThaiString(text)) return text;
    const std::u16string units = ToUtf16(text);
    const auto unit = [&](std::ptrdiff_t i) { return i >= 0 && i < std::ssize(units) ? units[i] : u'\0'; };

    std::u16string result;
    for (std::ptrdiff_t i = 0; i < std::ssize(units); ++i) {
        const Place at{unit(i - 2), unit(i - 1), unit(i), unit(i + 1)};
        if (IsTone(at.own)) {
            i += AppendTone(result, at);
        } else {
            result += FormOfOther(at);
        }
    }
    return result == units ? std::move(text) : ToUtf8(result);
}

}  // namespace gamehost
