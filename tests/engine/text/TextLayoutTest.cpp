/*
 * Text is followed from markup through shaping and line layout to textured quads. ShapedText holds
 * the characters left after tags and their glyphs, TextLayout places them within a rectangle, and
 * TextQuads turns a layout into vertices and an atlas texture. Several tests compare with an
 * independent result: HarfBuzz run on the whole text at once, or a freshly made object set against
 * one reused in place. Others fix the rules for line breaks, tags, truncation and pixel alignment,
 * or feed in malformed text and numbers.
 */
#include <gmock/gmock.h>
#include <harfbuzz/hb.h>

#include "base/Text.h"
#include "base/Utf.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextQuads.h"

namespace gamehost::test {
namespace {

TextLayout LayOut(std::string_view text, TextLayout::Settings settings, Markup markup = Markup::Rich) {
    return {std::make_shared<ShapedText>(text, ShapedText::Settings{.markup = markup}), settings};
}

// Vertical overflow keeps every line whatever the height of 10, so only the width decides the
// result.
TextLayout Wrapped(std::string_view text, float width, float fontSize = 10) {
    return LayOut(text, {.rect = {0, 0, width, 10}, .fontSize = fontSize, .vertical = VerticalWrapMode::Overflow});
}

// A line's text includes the spaces or newline that end it, so the joined result shows which line
// each of those belongs to.
std::string LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines())
        lines.push_back(layout.Shaped().Marked().Between(line.begin, line.end));
    return Join(lines, "|");
}

TEST(TextLayout, BreaksLinesByTheRulesOfEachScript) {
    // Each line has room for the text `room`.
    const struct {
        // `lines` serves as both input and expectation: without its bars it is the text to wrap,
        // and the width is measured by laying out `room` on its own. In the Chinese case three
        // characters fit, yet 玄 moves down because the comma after it may not begin a line. An
        // empty room has no width, and each line then still takes one whole character with its
        // marks.
        std::string room, lines;
    } kCases[] = {
        {"one two", "one two   |three"},
        {"мягких бул", "мягких |булок"},
        {"Tiếng Vi", "Tiếng |Việt"},
        {"mmm", "mmm|mmm|m"},
        {"a", "a\n|\n|a\n|"},
        {"天地玄", "天地|玄，黄"},
        {"あいう", "あい|「う」"},
        {"안녕 하", "안녕 하|세요"},
        {"ยินดีต้อนรับสู่เก", "ยินดีต้อนรับสู่|เกม"},
        {"ยินดีต\uF70Bอนรับสู\uF70Aเก", "ยินดีต\uF70Bอนรับสู\uF70A|เกม"},
        {"", "น้ำ|e\u0301"},
    };
    for (const auto& [room, lines] : kCases)
        EXPECT_EQ(LinesOf(Wrapped(Replace(lines, "|", ""), Wrapped(room, 1000).Size().x)), lines);
}

/// Each character's glyphs and advance, in ems.
using Shaping = std::vector<std::pair<std::vector<unsigned>, float>>;

/// As the shaper gives them for the whole text at once.
Shaping ShapeWhole(std::string_view text, const std::string& file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_buffer_t* buffer = hb_buffer_create();
    std::u32string codes;
    // NextCodePoint moves `at` forward. HarfBuzz numbers clusters by position in this array, so a
    // cluster is a character's index.
    for (std::size_t at = 0; at < text.size();) codes.push_back(NextCodePoint(text, at));
    // The default level would merge a mark into its base's cluster; this one keeps a cluster for
    // each character, as the comparison needs.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    // The first -1 has HarfBuzz read up to the terminating zero, which a u32string provides after
    // its data.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(codes.data()), -1, 0, -1);
    // Direction and language are set before the guess, which fills in only what is unset.
    // Otherwise the Arabic case would be guessed as right-to-left, and the language would depend
    // on the process's locale.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    // Ligatures are off so that characters keep glyphs of their own: "fi" stays two.
    const hb_feature_t noLigatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
                                        {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u}};
    hb_shape(font, buffer, noLigatures, 2);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    Shaping shaping(codes.size());
    for (unsigned i = 0; i < count; ++i) {
        auto& [glyphs, advance] = shaping[infos[i].cluster];
        // A space adds its advance but no glyph.
        if (codes[infos[i].cluster] != ' ') glyphs.push_back(infos[i].codepoint);
        // A font with no scale set measures in design units, so dividing by the units per em gives
        // ems.
        advance += static_cast<float>(positions[i].x_advance) / static_cast<float>(hb_face_get_upem(face));
    }
    // The glyph arrays belong to the buffer, so it goes only after they have been read. The other
    // calls drop this function's own references.
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return shaping;
}

// Brings a ShapedText into the same form as ShapeWhole, with a character's glyphs in the order
// they are stored.
Shaping ShapingOf(const ShapedText& text) {
    Shaping shaping(text.Marked().Count());
    for (const ShapedText::Glyph& glyph : text.Glyphs()) shaping[glyph.character].first.push_back(glyph.id);
    for (int character = 0; character < text.Marked().Count(); ++character)
        shaping[character].second = text.MetricsOf(character).advance;
    return shaping;
}

TEST(ShapedText, KeepsTheKerningAndMarksOfAWholeTextWhateverItShapedBefore) {
    const std::string file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const Handle<Font> font = Asset::New<Font>(*FontFace::FromFile(file, 0));
    // The second of each pair has the words of the first in other places.
    const std::pair<std::string, std::string> kCases[] = {
        {"To AV, Wave.", "AV To Wave. AV,"},
        {"12 34", "ab 12 34"},
        {"AVA \u0301x e\u0301", "x AVA \u0301 e"},
        {"Tj  fi", "fi Tj  Tj"},
        {"\u0416\u0451 \u03A9\u038F", "\u03A9\u038F \u0416\u0451"},
        {"\u0633\u0644\u0627\u0645 \u0639\u0644\u064A", "\u0639\u0644\u064A \u0633\u0644\u0627\u0645"},
    };
    for (const auto& [first, second] : kCases) {
        // The first text comes round again after the second, so results kept from either must not
        // leak into the other, for example kerning that depends on a word's neighbours.
        for (const std::string& text : {first, second, first}) {
            const auto shaping = ShapingOf(ShapedText(text, {.font = font}));
            const auto whole = ShapeWhole(text, file);
            // Equal sizes are required before the loop indexes both sides.
            ASSERT_EQ(shaping.size(), whole.size()) << text;
            for (std::size_t character = 0; character < whole.size(); ++character) {
                EXPECT_EQ(shaping[character].first, whole[character].first) << text << " at " << character;
                EXPECT_FLOAT_EQ(shaping[character].second, whole[character].second) << text << " at " << character;
            }
        }
    }
}

TEST(ShapedText, ShapedAgainInPlaceIsAsIfMadeAnew) {
    // Each text follows the one before in the same storage: tags, links, breaks and faces must not linger.
    const std::pair<std::string, Markup> kTexts[] = {
        {"<link=a><b>bold</b> <size=20>big</size></link> ยินดีต้อนรับ 天地", Markup::Rich},
        {"#12: 345", Markup::Rich},
        {"<b>tags</b> shown as written", Markup::None},
        {"", Markup::Basic},
        {"one two three four", Markup::Basic},
    };
    const TextLayout::Settings settings{.rect = {0, 0, 30, 10}, .fontSize = 10};
    // The storage starts out with a link in it, so the very first Reshape already has something to
    // clear.
    auto reused = std::make_shared<ShapedText>("<link=z>a b</link>", ShapedText::Settings{.markup = Markup::Rich});
    TextLayout layout(reused, settings);
    for (const auto& [text, markup] : kTexts) {
        reused->Reshape(text, {.markup = markup});
        // Redo has to follow Reshape, because the lines and pens are worked out from the shaped
        // text's new contents.
        layout.Redo(reused, settings);
        const auto fresh = LayOut(text, settings, markup);
        EXPECT_EQ(ShapingOf(*reused), ShapingOf(fresh.Shaped())) << text;
        EXPECT_EQ(reused->Marked().links.size(), fresh.Shaped().Marked().links.size()) << text;
        EXPECT_EQ(reused->Marked().length, fresh.Shaped().Marked().length) << text;
        EXPECT_EQ(LinesOf(layout), LinesOf(fresh)) << text;
        EXPECT_EQ(layout.Size(), fresh.Size()) << text;
        for (int character = 0; character < fresh.VisibleCount(); ++character)
            EXPECT_EQ(layout.PenOf(character), fresh.PenOf(character)) << text << " at " << character;
    }
}

TEST(ShapedText, BoldAndRegularLettersKeepTheirOwnFaces) {
    // Both orders are tried: a glyph looked up by letter alone would give the second "a" the face
    // of the first.
    for (const std::string text : {"a<b>a</b>", "<b>a</b>a"}) {
        const ShapedText shaped(text, {.markup = Markup::Basic});
        ASSERT_EQ(shaped.Glyphs().size(), 2) << text;
        EXPECT_NE(shaped.Glyphs()[0].face->IsBold(), shaped.Glyphs()[1].face->IsBold()) << text;
        // Bold comes from a real bold face, not from thickening the regular one.
        EXPECT_FALSE(shaped.Glyphs()[0].embolden || shaped.Glyphs()[1].embolden) << text;
    }
}

TEST(TextLayout, EveryScriptFindsGlyphs) {
    const ShapedText text("Aßñ Жё ữặ น้ำ 汉體 かナ 한글", {});
    EXPECT_THAT(text.Glyphs(), testing::Each(testing::Field(&ShapedText::Glyph::id, testing::Ne(0))));
    EXPECT_FALSE(FontFace::FromBytes(ToBytes("no font")));
}

TEST(TextLayout, OnlyKnownTagsAreTakenOut) {
    // Tag names ignore case, values may be quoted, and a stray known closing tag such as </i> is
    // removed. Basic leaves links and the short colour form as text, while Rich takes them out. A
    // known tag with an unusable value, such as size=nan, stays visible.
    const std::tuple<Markup, std::string, std::string> kCases[] = {
        {Markup::None, "<b>a</b>", "<b>a</b>"},
        {Markup::Basic, "<B>a<Size=20><color=\"red\">b</b></color></size></i>", "ab"},
        {Markup::Basic, "<link=x>a</link><#F00><sprite=0>", "<link=x>a</link><#F00><sprite=0>"},
        {Markup::Rich, "<link=x>a</link><#F00>b", "ab"},
        {Markup::Rich, "1<2<b>3<color=no><size=nan><><", "1<23<color=no><size=nan><><"},
    };
    for (const auto& [markup, text, shown] : kCases)
        EXPECT_EQ(LinesOf(LayOut(text, {{0, 0, 999, 99}}, markup)), shown);
}

TEST(TextLayout, TruncatesWholeLinesButNeverTheFirstAndShrinksToFit) {
    // A height of 25 holds two lines at size 10, and the third is dropped whole.
    EXPECT_EQ(LinesOf(LayOut("a\nb\nc", {.rect = {0, 0, 50, 25}, .fontSize = 10})), "a\n|b\n");
    EXPECT_EQ(LinesOf(LayOut("a\nb", {.rect = {0, 0, 50, 1}, .fontSize = 10})), "a\n");

    const auto fitted = LayOut("天地玄黄", {.rect = {0, 0, 41, 20}, .fontSize = 40, .minFontSize = 4});
    // At size 10 the four characters take 40 of the 41 available. At 11 they would need 44 and
    // wrap, and two lines are too tall for 20.
    EXPECT_EQ(fitted.FontSize(), 10);
    EXPECT_EQ(fitted.VisibleCount(), 4);
}

TEST(TextQuads, AreOneAVisibleGlyphOnThePixelGrid) {
    const float scale = 1.7f;
    const auto layout = LayOut("fi <color=#FF000080>天</color>\t\n\u00A0b\u200D", {{0.3f, 0.4f, 99, 99}});
    const auto quads = TextQuads::Build(layout, {0, 1, 0, 0.5f}, scale);
    // Indices count characters after the tags are gone: f, i, space, 天, tab, newline, no-break
    // space, b, joiner. Only 0, 1, 3 and 7 have anything to draw, at four vertices each.
    EXPECT_EQ(quads.characters, (std::vector{0, 1, 3, 7}));
    ASSERT_EQ(quads.vertices.size(), 16);
    // The tag replaces the red, green and blue, but its alpha is multiplied by that of the whole
    // text: 128 · 0.5 = 64.
    EXPECT_EQ(quads.vertices[8].color, (Color32{255, 0, 0, 64}));
    EXPECT_EQ(quads.vertices[12].color, (Color32{0, 255, 0, 128}));

    for (std::size_t first = 0; first < quads.vertices.size(); first += 4) {
        // Vertices 0 and 2 of a quad are opposite corners, so together they give its origin and
        // size.
        const Vertex &low = quads.vertices[first], &high = quads.vertices[first + 2];
        const Vector2 corner = low.position * scale, pixels = (high.position - low.position) * scale;
        EXPECT_LT(glm::distance(corner, glm::round(corner)), 1e-3);
        // A quad covers as many pixels as texels, so glyphs are drawn without resampling.
        EXPECT_LT(glm::distance(pixels, (high.uv - low.uv) * quads.texture->Size()), 1e-3);
    }
}

TEST(TextQuads, AFullAtlasLeavesEarlierTextsAsTheyAre) {
    const auto early = TextQuads::Build(Wrapped("early", 100), {}, 1);
    const Bitmap before = early.texture->ReadPixels({0, 0, 32, 8});

    std::string many;
    // Sixty different characters at size 200 each need room of their own, more than is left in the
    // atlas.
    for (char32_t code = 0x4E00; code < 0x4E00 + 60; ++code) AppendUtf8(many, code);
    const auto late = TextQuads::Build(Wrapped(many, 1000, 200), {}, 1);
    EXPECT_EQ(late.characters.size(), 60);
    // The later text gets another texture, and the one the earlier quads refer to must keep its
    // pixels.
    EXPECT_NE(late.texture, early.texture);
    EXPECT_TRUE(std::ranges::equal(early.texture->ReadPixels({0, 0, 32, 8}).Pixels(), before.Pixels()));
}

TEST(TextQuads, AbsurdInputIsHarmless) {
    // Combines extreme sizes, bytes that are not valid UTF-8, a mark after a space, and a long run
    // of "<" that never becomes a tag.
    const std::string text = "<size=1e30>W</size><size=-1e30>x\xFF\xC0 \u0301" + std::string(100'000, '<');
    for (const float number : {NAN, INFINITY, -1e30f, 0.0f}) {
        const auto layout = LayOut(text, {{number, number, number, number}, number, number, number});
        // The result is dropped: returning at all is what counts here, and only the bounds below
        // are checked.
        TextQuads::Build(layout, {number}, number);
        EXPECT_LE(layout.VisibleCount(), MarkedText::kMaxLength);
        EXPECT_GE(layout.CaretAt(Vector2(number)), 0);
    }
}

}  // namespace
}  // namespace gamehost::test
