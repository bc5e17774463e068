/*
 * Converts between UTF-8, UTF-16, UTF-32 and code points, and turns malformed input into U+FFFD
 * instead of failing. `NextCodePoint` decodes one sequence and moves the caller's index by at
 * least one byte, which is what ends the loops of the functions that read UTF-8. `AppendUtf8` is
 * the matching encoder, and `DecodeText` picks a decoder by the byte-order mark.
 */
#include "base/Utf.h"

namespace gamehost {
namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

/// The units that follow a byte-order mark, which is the first of them. One that is cut short is U+FFFD.
template <class Unit>
std::basic_string<Unit> ReadUnits(std::string_view bytes) {
    // Little-endian marks start with FF, big-endian ones with FE or 00. The caller has already
    // matched a mark, so there is a first byte to read.
    const bool littleEndian = bytes[0] == '\xFF';
    std::basic_string<Unit> units;
    for (bytes.remove_prefix(sizeof(Unit)); bytes.size() >= sizeof(Unit); bytes.remove_prefix(sizeof(Unit))) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < sizeof(Unit); ++i)
            unit = unit << 8 | static_cast<unsigned char>(bytes[littleEndian ? sizeof(Unit) - 1 - i : i]);
        units += static_cast<Unit>(unit);
    }
    if (!bytes.empty()) units += kReplacementCharacter;
    return units;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    // The range of the second byte rules out overlong forms, surrogates and anything past U+10FFFF.
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t codePoint = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i, ++at, low = 0x80, high = 0xBF) {
        // Past the end the byte counts as 0, which is below `low`, so a sequence that is cut short
        // is malformed.
        const unsigned next = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
        // The byte that does not fit is left unread and starts the next call: ED A0 80, a
        // surrogate, fails at A0 and ends up as three U+FFFD.
        if (next < low || next > high) return kReplacementCharacter;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    return codePoint;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t start = at;
        // U+FFFD may also stand in the text in its own right; the bytes that were read tell the
        // two cases apart.
        if (NextCodePoint(bytes, at) == kReplacementCharacter && bytes.substr(start, at - start) != "\uFFFD")
            return false;
    }
    return true;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    if (codePoint > 0x10FFFF || IsHighSurrogate(codePoint) || IsLowSurrogate(codePoint))
        codePoint = kReplacementCharacter;
    int following = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The shift leaves C0, E0 or F0 in the low byte: U+20AC has two following bytes and becomes E2
    // 82 AC.
    text += static_cast<char>(0xFF80 >> following | codePoint >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t codePoint = NextCodePoint(text, at);
        if (codePoint < 0x10000) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits give D83D, its lower ten DE00.
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t codePoint = units[at];
        // A surrogate without its partner goes on as it is, and `AppendUtf8` makes it U+FFFD.
        if (IsHighSurrogate(codePoint) && at + 1 < units.size() && IsLowSurrogate(units[at + 1]))
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[++at] - 0xDC00);
        AppendUtf8(text, codePoint);
    }
    return text;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size();) length += NextCodePoint(text, at) < 0x10000 ? 1 : 2;
    return length;
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) AppendUtf8(text, NextCodePoint(bytes, at));
    return text;
}

std::string DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so it has to be tested first.
    // The `sv` suffix keeps the zero bytes of the literals.
    if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv)) {
        std::string text;
        for (const char32_t codePoint : ReadUnits<char32_t>(bytes)) AppendUtf8(text, codePoint);
        return text;
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return ToUtf8(ReadUnits<char16_t>(bytes));
    return DecodeUtf8(SkipByteOrderMark(bytes));
}

std::string_view SkipByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

}  // namespace gamehost
