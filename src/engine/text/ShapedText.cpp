/*
 * Turns marked text into placed glyphs and metrics for each character. Faces are chosen from left
 * to right, neighbours alike in face, script and size are joined to runs, and each run is shaped
 * as a whole, which adds glyphs and widens the metrics. Glyphs point to their faces without owning
 * them, so the list of faces has to last as long as they do. Line breaks are worked out when first
 * asked for.
 */
#include "engine/text/ShapedText.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "base/Utf.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/RichTextSpriteAsset.h"
#include "engine/text/TextBreaks.h"

namespace gamehost {
namespace {

constexpr float kTabEms = 1.25f;
/// The part of a sprite that hangs below the baseline.
constexpr float kSpriteDrop = 0.2f;

// Most texts are mostly ASCII, whose properties need no look-up.

bool IsAscii(char32_t code) {
    return code < 0x80;
}

bool IsControl(char32_t code) {
    if (IsAscii(code)) return code < 0x20 || code == 0x7F;
    return u_charType(static_cast<UChar32>(code)) == U_CONTROL_CHAR;
}

/// Joiners, variation selectors and the like, which guide the shaping and show nothing.
bool IsIgnorable(char32_t code) {
    return !IsAscii(code) &&
           u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

bool IsMark(char32_t code) {
    return !IsAscii(code) && (U_GET_GC_MASK(static_cast<UChar32>(code)) & U_GC_M_MASK) != 0;
}

/// Nothing for digits, punctuation and marks, which go with any script.
std::optional<UScriptCode> ScriptOf(char32_t code) {
    if (IsAscii(code)) {
        // Setting bit 0x20 turns capitals into small letters: 'A', 0x41, becomes 0x61.
        const bool letter = (code | 0x20) >= 'a' && (code | 0x20) <= 'z';
        return letter ? std::optional(USCRIPT_LATIN) : std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(code), &status);
    // The invalid code is negative, so the first test also covers a failed look-up.
    return script <= USCRIPT_INHERITED || script == USCRIPT_UNKNOWN ? std::nullopt : std::optional(script);
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const Settings& settings)
    : m_marked(text, settings.markup, settings.style) {
    Shape(settings);
}

void ShapedText::Reshape(std::string_view text, const Settings& settings) {
    m_marked.Read(text, settings.markup, settings.style);
    // Shape sets the base only if the font has a primary face, and empty breaks mean that none
    // were sought yet, so neither may stay from the last text.
    m_base = {};
    m_glyphs.clear();
    m_faces.clear();
    m_breaks.clear();
    Shape(settings);
}

void ShapedText::Shape(const Settings& settings) {
    const Font& font = settings.font ? *settings.font : *Font::Builtin();
    if (const auto primary = font.Primary()) m_base = {0, primary->Ascent(), primary->Descent()};
    const int count = m_marked.Count();
    // A character that gets no glyph keeps these: the height of the base and no width.
    m_metrics.assign(count, m_base);

    std::vector<const FontFace*>& faces = m_characterFaces;
    faces.resize(count);
    for (int i = 0; i < count; ++i) faces[i] = ChooseFace(i, font, i > 0 ? faces[i - 1] : nullptr);

    // A run has one face, one script and one size.
    for (int begin = 0, end = 1; begin < count; begin = end++) {
        if (!faces[begin]) {
            if (m_marked.codes[begin] == '\t') m_metrics[begin].advance = kTabEms;
            if (m_marked.codes[begin] == MarkedText::kSprite) AddSprite(begin, settings.sprites.Get());
            continue;
        }
        // Unset until a character has a script, so digits and spaces join their neighbours: "12
        // ab" is one run, and a Cyrillic letter after it begins another.
        auto script = ScriptOf(m_marked.codes[begin]);
        for (; end < count && faces[end] == faces[begin] && ContinuesRun(begin, end); ++end) {
            const auto own = ScriptOf(m_marked.codes[end]);
            if (own && script && own != script) break;
            if (own) script = own;
        }
        AddRun(*faces[begin], begin, end);
    }
}

/// Null for a character that no face draws.
const FontFace* ShapedText::ChooseFace(int character, const Font& font, const FontFace* previous) {
    const char32_t code = m_marked.codes[character];
    if (IsControl(code) || code == MarkedText::kSprite) return nullptr;
    // A mark stays with the face before it where that can draw it, since only within one run can
    // it be placed on its letter.
    if (IsIgnorable(code) || (previous && IsMark(code) && previous->Has(code))) return previous;

    const auto face = font.FaceFor(code, m_marked.StyleOf(character).bold);
    // Keeps the face alive for the bare pointers in runs and glyphs.
    if (face && std::ranges::find(m_faces, face) == m_faces.end()) m_faces.push_back(face);
    return face.get();
}

bool ShapedText::ContinuesRun(int begin, int character) const {
    const MarkedText::Style &first = m_marked.StyleOf(begin), &next = m_marked.StyleOf(character);
    // Colour and italics are left out, as the shaping here uses neither.
    return first.bold == next.bold && first.sizeFactor == next.sizeFactor && first.sizeOffset == next.sizeOffset;
}

void ShapedText::AddRun(const FontFace& face, int begin, int end) {
    const bool embolden = m_marked.StyleOf(begin).bold && !face.IsBold();
    for (const FontFace::ShapedGlyph& glyph : face.Shape(m_marked.codes, begin, end)) {
        // A character can get several glyphs, each set off by the advance summed so far: after one
        // of 0.5, the next starts 0.5 further right. Blanks add their advance but no glyph.
        Metrics& metrics = m_metrics[glyph.character];
        if (!IsBlank(glyph.character) && !IsIgnorable(m_marked.codes[glyph.character])) {
            m_glyphs.emplace_back(glyph.character, glyph.offset + Vector2(metrics.advance, 0), &face, glyph.id,
                                  embolden, glyph.advance >= 1);
        }
        metrics.advance += glyph.advance + (embolden && glyph.advance > 0 ? FontFace::kEmboldenedBy : 0);
        metrics.ascent = std::max(metrics.ascent, face.Ascent());
        metrics.descent = std::max(metrics.descent, face.Descent());
    }
}

/// A sprite that the label does not have takes no room.
void ShapedText::AddSprite(int character, const RichTextSpriteAsset* sprites) {
    const auto* entry = sprites ? sprites->Find(m_marked.StyleOf(character).sprite) : nullptr;
    if (!entry) return;
    const Vector2 size = entry->SizeInEms();
    const float drop = size.y * kSpriteDrop;
    m_glyphs.push_back(
        {.character = character, .offset = {0, -drop}, .sprite = entry->Sprite, .spriteSize = size});
    // A sprite of 1 by 1 reaches 0.8 above the baseline and 0.2 below it, and never makes the line
    // lower than its base.
    m_metrics[character] = {size.x, std::max(m_base.ascent, size.y - drop), std::max(m_base.descent, drop)};
}

bool ShapedText::IsBlank(int character) const {
    const char32_t code = m_marked.codes[character];
    if (IsAscii(code)) return code == ' ' || (code >= '\t' && code <= '\r');
    return u_isUWhiteSpace(static_cast<UChar32>(code)) != 0;
}

bool ShapedText::IsAttached(int character) const {
    constexpr char32_t kThaiSaraAm = 0x0E33;
    const char32_t code = m_marked.codes[character];
    // Sara am is a letter to Unicode, yet part of it sits over the consonant before. An advance of
    // zero also marks characters merged into an earlier one's glyph.
    return IsMark(code) || code == kThaiSaraAm || (m_metrics[character].advance == 0 && !IsBlank(character));
}

bool ShapedText::MayBreakBefore(int character) const {
    // Once found they are not empty even for an empty text, having one entry more than there are
    // characters.
    if (m_breaks.empty()) FindBreaks();
    return m_breaks[character];
}

void ShapedText::FindBreaks() const {
    m_breaks.resize(m_marked.Count() + 1);
    int character = 0, units = 0;
    // Positions count 16-bit units and must ascend, as the walk only goes forward. For an emoji, a
    // space and a letter, position 3 takes the units to 2 and then 3, which is character 2.
    for (const int position : TextBreaks::Lines(ToUtf16(m_marked.Between(0, m_marked.Count())))) {
        while (units < position) units += m_marked.codes[character++] > 0xFFFF ? 2 : 1;
        m_breaks[character] = true;
    }
}

}  // namespace gamehost
