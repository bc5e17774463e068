#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 everywhere, but the lengths and positions that scripts see count 16-bit units.
// Whatever is not well formed reads as U+FFFD.

namespace gamehost {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the code point at byte `at`, which must lie inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& at);
void AppendUtf8(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
std::size_t Utf16Length(std::string_view text);

/// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

/// Arbitrary bytes as well-formed UTF-8.
std::string DecodeUtf8(std::string_view bytes);

/// As `DecodeUtf8`, unless a byte-order mark says UTF-16 or UTF-32. The mark is left out.
std::string DecodeText(std::string_view bytes);

std::string_view SkipByteOrderMark(std::string_view text);

}  // namespace gamehost
