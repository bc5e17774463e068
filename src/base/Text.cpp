#include "base/Text.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include <fmt/format.h>

#include "base/Utf.h"

namespace gamehost {
namespace {

std::string MapLetters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::string mapped;
    mapped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t letter = NextCodePoint(text, at);
        if (letter == kReplacementCharacter) {
            mapped += text.substr(start, at - start);
        } else {
            AppendUtf8(mapped, map(letter, unicode));
        }
    }
    return mapped;
}

}  // namespace

std::string Quoted(std::string_view text) {
    constexpr int kShown = 80;
    std::string quoted = "\"";
    int shown = 0;
    std::size_t at = 0;
    for (; at < text.size() && shown < kShown; ++shown) {
        const std::size_t start = at;
        const char32_t letter = NextCodePoint(text, at);
        const std::string_view bytes = text.substr(start, at - start);
        if (letter == kReplacementCharacter && bytes != "\uFFFD") {
            for (const char byte : bytes) quoted += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
        } else if (letter == '"' || letter == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(letter);
        } else if (letter == '\n') {
            quoted += "\\n";
        } else if (letter == '\t') {
            quoted += "\\t";
        } else if (letter < 0x20 || letter == 0x7F) {
            quoted += fmt::format("\\x{:02X}", static_cast<unsigned>(letter));
        } else if (letter >= 0x80 && letter < 0xA0) {
            quoted += fmt::format("\\u{:04X}", static_cast<unsigned>(letter));
        } else {
            quoted += bytes;
        }
    }
    quoted += at < text.size() ? "...\"" : "\"";
    return quoted;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::optional<std::string_view> NearestName(std::string_view name, const std::vector<std::string_view>& names) {
    // Case counts half a letter, so that "Fontsize" finds "FontSize" before "Fontsizes".
    const auto distance = [lowered = ToLower(name)](std::string_view other) {
        const std::string lowerOther = ToLower(other);
        std::vector<int> row(lowerOther.size() + 1);
        for (std::size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(2 * j);
        for (std::size_t i = 1; i <= lowered.size(); ++i) {
            int diagonal = std::exchange(row[0], static_cast<int>(2 * i));
            for (std::size_t j = 1; j < row.size(); ++j) {
                const int change = lowered[i - 1] == lowerOther[j - 1] ? 0 : 2;
                diagonal = std::exchange(row[j], std::min({row[j] + 2, row[j - 1] + 2, diagonal + change}));
            }
        }
        return row.back() + (lowered == lowerOther ? 1 : 0);
    };
    // Two letters in a short name, a third of a long one.
    const int most = 2 * std::max<int>(2, static_cast<int>(name.size()) / 3);
    std::optional<std::string_view> best;
    int bestDistance = most + 1;
    bool tied = false;
    for (const std::string_view other : names) {
        if (other == name) continue;
        const int found = distance(other);
        if (found == bestDistance) tied = true;
        if (found < bestDistance) best = other, bestDistance = found, tied = false;
    }
    return tied ? std::nullopt : best;
}

std::string ToLower(std::string_view text) {
    // Paths and names, which are lowered by the ten thousand, are nearly always ASCII.
    std::string lower(text);
    unsigned char highBits = 0;
    for (char& letter : lower) {
        highBits |= static_cast<unsigned char>(letter);
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return highBits < 0x80 ? lower : MapLetters(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, towupper_l);
}

}  // namespace gamehost
