/*
 * Splits a tagged text into characters, styles and links. The parser walks it once, tries a tag at
 * each position and otherwise takes one character. A tag changes the parser's state, and a style
 * is stored only when the next character arrives. The running length grows by tags as well as
 * characters, which gives each character its place in the written text. Where a tag does not
 * apply, its opening bracket becomes a character and reading goes on right behind it.
 */
#include "engine/text/MarkedText.h"

#include "base/Text.h"
#include "base/Utf.h"

namespace gamehost {
namespace {

// In bytes, brackets included; anything longer is plain text.
constexpr std::size_t kMaxTagBytes = 1024;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000"},    {"blue", "#00F"},    {"brown", "#A52A2A"}, {"cyan", "#0FF"},      {"gray", "#808080"},
    {"green", "#008000"}, {"grey", "#808080"}, {"magenta", "#F0F"},  {"orange", "#FFA500"}, {"purple", "#800080"},
    {"red", "#F00"},      {"white", "#FFF"},   {"yellow", "#FF0"}};

std::optional<Color> ParseColor(std::string_view value) {
    const std::string name = ToLower(value);
    for (const auto& [known, digits] : kColorNames)
        if (name == known) return Color::Parse(digits);
    return Color::Parse(value);
}

struct Size {
    float factor, offset;
};

/// "30", "+4", "-4" or "150%".
std::optional<Size> ParseSize(std::string_view value) {
    // "30" gives factor 0 and offset 30, "+4" factor 1 and offset 4, "150%" factor 1.5 and offset
    // 0.
    const bool percent = value.ends_with('%');
    const auto number = ParseNumber<float>(value.substr(0, value.size() - percent));
    if (!number) return std::nullopt;
    if (percent) return Size{*number / 100, 0};
    return Size{value.starts_with('+') || value.starts_with('-') ? 1.0f : 0.0f, *number};
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Tags of different kinds may overlap, and an open tag lasts to the end of the text.
class Parser {
public:
    Parser(MarkedText& result, Markup markup, FontStyle style)
        : m_result(result),
          m_markup(markup),
          m_bold(style == FontStyle::Bold || style == FontStyle::BoldAndItalic),
          m_italic(style == FontStyle::Italic || style == FontStyle::BoldAndItalic) {}

    void Read(std::string_view text) {
        for (std::size_t at = 0; at < text.size() && m_result.Count() < MarkedText::kMaxLength;) {
            if (const std::string_view tag = TagAt(text.substr(at)); !tag.empty() && Apply(tag)) {
                // This and the length change after Apply: a sprite's character thus gets the
                // position where its tag begins, and the character behind it a style without the
                // sprite's name.
                m_styleChanged = true;
                m_result.length += static_cast<int>(Utf16Length(tag));
                at += tag.size();
            } else {
                const char32_t code = NextCodePoint(text, at);
                Add(code);
                m_result.length += code > 0xFFFF ? 2 : 1;
            }
        }
        CloseLink();
    }

private:
    /// With its brackets; empty when `rest` does not begin with one.
    std::string_view TagAt(std::string_view rest) const {
        if (m_markup == Markup::None || rest[0] != '<') return {};
        // Stops at the next bracket of either kind. If that one opens, the first is plain text and
        // the second gets a try of its own.
        const auto end = rest.substr(0, kMaxTagBytes).find_first_of("<>", 1);
        return end != std::string_view::npos && rest[end] == '>' ? rest.substr(0, end + 1) : std::string_view();
    }

    /// False for a tag that is unknown or malformed.
    bool Apply(std::string_view tag) {
        tag = tag.substr(1, tag.size() - 2);
        if (tag.starts_with('/')) return Close(ToLower(tag.substr(1)));
        if (tag.starts_with('#')) return m_markup == Markup::Rich && Push(m_colors, Color::Parse(tag));
        const auto equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        return equals == std::string_view::npos ? Open(name) : Open(name, Unquoted(tag.substr(equals + 1)));
    }

    bool Open(std::string_view name) {
        // Counted rather than flagged, so that of two nested tags the first end leaves the text
        // bold.
        if (name == "b") return ++m_boldTags, true;
        if (name == "i") return ++m_italicTags, true;
        return false;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") return Push(m_colors, ParseColor(value));
        if (name == "size") return Push(m_sizes, ParseSize(value));
        // Basic markup swallows a material tag without effect; rich markup shows it as written.
        if (m_markup != Markup::Rich) return name == "material";
        if (name == "link") return OpenLink(value), true;
        if (name == "sprite" || name == "sprite name" || name == "sprite index") return AddSprite(value);
        return false;
    }

    bool Close(std::string_view name) {
        // An end without a start is taken out of the text too, but the count does not fall below
        // zero.
        if (name == "b") return m_boldTags -= m_boldTags > 0, true;
        if (name == "i") return m_italicTags -= m_italicTags > 0, true;
        if (name == "color") return Pop(m_colors), true;
        if (name == "size") return Pop(m_sizes), true;
        if (m_markup != Markup::Rich) return name == "material";
        return name == "link" && (CloseLink(), true);
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        // Without a value the stack stays as it is, and the result has the tag shown as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    static void Pop(auto& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    void OpenLink(std::string_view id) {
        // Links do not nest: a new one ends the one before.
        CloseLink();
        m_link = {std::string(id), m_result.Count(), 0};
    }
    void CloseLink() {
        auto link = std::exchange(m_link, std::nullopt);
        // A link around no characters is dropped.
        if (!link || link->begin == m_result.Count()) return;
        link->end = m_result.Count();
        m_result.links.push_back(*std::move(link));
    }

    bool AddSprite(std::string_view name) {
        if (name.empty()) return false;
        // Forces a new style for this character, since the name stored in it below must not reach
        // the characters before.
        m_styleChanged = true;
        Add(MarkedText::kSprite);
        m_result.styles.back().sprite = name;
        return true;
    }

    void Add(char32_t code) {
        // The flag starts out true, so that the first character has a style to point to. Several
        // tags in a row make one style.
        if (std::exchange(m_styleChanged, false)) m_result.styles.push_back(CurrentStyle());
        m_result.codes += code;
        m_result.characters.push_back({m_result.length, static_cast<int>(m_result.styles.size()) - 1});
    }

    MarkedText::Style CurrentStyle() const {
        // Only the innermost size counts: 50% within 50% is still half the label's size.
        const Size size = m_sizes.empty() ? Size{1, 0} : m_sizes.back();
        return {.bold = m_bold || m_boldTags > 0,
                .italic = m_italic || m_italicTags > 0,
                .color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back()),
                .sizeFactor = size.factor,
                .sizeOffset = size.offset};
    }

    MarkedText& m_result;
    const Markup m_markup;
    const bool m_bold, m_italic;
    int m_boldTags = 0, m_italicTags = 0;
    std::vector<Color> m_colors;
    std::vector<Size> m_sizes;
    std::optional<MarkedText::Link> m_link;
    bool m_styleChanged = true;
};

}  // namespace

MarkedText::MarkedText(std::string_view text, Markup markup, FontStyle style) {
    Read(text, markup, style);
}

void MarkedText::Read(std::string_view text, Markup markup, FontStyle style) {
    // The parser only appends and adds to the length, so everything must start empty.
    codes.clear();
    characters.clear();
    styles.clear();
    links.clear();
    length = 0;
    Parser(*this, markup, style).Read(text);
}

std::string MarkedText::Between(int begin, int end) const {
    std::string text;
    // The end is exclusive, and a range may be empty. A beginning beyond the last character's end
    // makes substr throw.
    for (const char32_t code : std::u32string_view(codes).substr(begin, end - begin)) AppendUtf8(text, code);
    return text;
}

}  // namespace gamehost
