#include "engine/ui/text/RichTextText.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/RichTextFontAsset.h"
#include "engine/text/RichTextSpriteAsset.h"

namespace gamehost {
namespace {

constexpr std::size_t kMaxPlaceholder = 16;

/// What stands for the inside of a placeholder.
OptionalText Substitute(std::string_view placeholder, std::span<const float> numbers) {
    const auto parts = Split(placeholder, ':');
    const auto index = ParseNumber<std::size_t>(parts[0]);
    if (!index || *index >= numbers.size() || parts.size() > 2) return std::nullopt;
    if (parts.size() == 1) return ToText(numbers[*index]);

    const auto point = parts[1].find('.');
    const auto decimals =
        point == std::string_view::npos ? ParseNumber<std::size_t>(parts[1]) : parts[1].size() - point - 1;
    if (!decimals || *decimals > 9) return std::nullopt;
    return fmt::format("{:.{}f}", numbers[*index], *decimals);
}

}  // namespace

void RichTextText::Describe(Fields& fields) {
    Label::Describe(fields);
    fields("Font", m_font);
    fields("SpriteAsset", m_sprites);
}

ShapedText::Settings RichTextText::Typeface() const {
    return {.font = m_font ? m_font->Font : nullptr, .markup = Markup::Rich, .sprites = m_sprites};
}

Handle<Material> RichTextText::DefaultMaterial() const {
    return m_font && m_font->Material ? m_font->Material : Label::DefaultMaterial();
}

void RichTextText::SetFormattedText(std::string_view format, std::span<const float> numbers) {
    std::string text;
    while (!format.empty()) {
        const auto end = format[0] == '{' ? format.substr(0, kMaxPlaceholder).find('}') : std::string_view::npos;
        const OptionalText number =
            end == std::string_view::npos ? std::nullopt : Substitute(format.substr(1, end - 1), numbers);
        text += number ? std::string_view(*number) : format.substr(0, 1);
        format.remove_prefix(number ? end + 1 : 1);
    }
    SetText(text);
}

std::string RichTextText::ParsedText() {
    return Marked().Between(0, Marked().Count());
}

int RichTextText::LinkCount() {
    return static_cast<int>(Marked().links.size());
}

const MarkedText::Link& RichTextText::LinkAt(int link) {
    if (link < 0 || link >= LinkCount()) throw Error("{0} has no link {1}", *this, link);
    return Marked().links[link];
}

std::string RichTextText::LinkId(int link) {
    return LinkAt(link).id;
}

std::string RichTextText::LinkText(int link) {
    const MarkedText::Link& found = LinkAt(link);
    return Marked().Between(found.begin, found.end);
}

int RichTextText::FindCharacter(Vector2 pixel) {
    const auto point = LocalPointAt(pixel);
    return point ? CurrentLayout().CharacterAt(*point) : -1;
}

int RichTextText::FindLink(Vector2 pixel) {
    const auto point = LocalPointAt(pixel);
    return point ? CurrentLayout().LinkAt(*point) : -1;
}

int RichTextText::QuadOf(int character) const {
    const auto& characters = QuadCharacters();
    const auto found = std::ranges::find(characters, character);
    return found == characters.end() ? -1 : static_cast<int>(found - characters.begin());
}

void RichTextText::UpdateVertexData(std::vector<Vertex> vertices) {
    m_vertexData = std::move(vertices);
    m_pushedOver = QuadsVersion();
    RefreshGeometry();
}

void RichTextText::AppendQuads(Geometry& mesh, TextQuads& quads, bool /*spare*/) {
    if (m_pushedOver == QuadsVersion()) {
        TextQuads::Append(mesh, m_vertexData);
        return;
    }
    m_pushedOver.reset();
    m_vertexData = quads.vertices;
    quads.AppendTo(mesh);
    TextChanged(Handle<RichTextText>(this));
}

}  // namespace gamehost
