#include <gmock/gmock.h>

#include "base/Text.h"
#include "base/Utf.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextQuads.h"

namespace gamehost::test {
namespace {

TextLayout LayOut(std::string_view text, TextLayout::Settings settings, Markup markup = Markup::Rich) {
    return {std::make_shared<ShapedText>(text, ShapedText::Settings{.markup = markup}), settings};
}

TextLayout Wrapped(std::string_view text, float width, float fontSize = 10) {
    return LayOut(text, {.rect = {0, 0, width, 10}, .fontSize = fontSize, .vertical = VerticalWrapMode::Overflow});
}

std::string LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines())
        lines.push_back(layout.Shaped().Marked().Between(line.begin, line.end));
    return Join(lines, "|");
}

TEST(TextLayout, BreaksLinesByTheRulesOfEachScript) {
    // Each line has room for the text `room`.
    const struct {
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

TEST(TextLayout, EveryScriptFindsGlyphs) {
    const ShapedText text("Aßñ Жё ữặ น้ำ 汉體 かナ 한글", {});
    EXPECT_THAT(text.Glyphs(), testing::Each(testing::Field(&ShapedText::Glyph::id, testing::Ne(0))));
    EXPECT_FALSE(FontFace::FromBytes(ToBytes("no font")));
}

TEST(TextLayout, OnlyKnownTagsAreTakenOut) {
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
    EXPECT_EQ(LinesOf(LayOut("a\nb\nc", {.rect = {0, 0, 50, 25}, .fontSize = 10})), "a\n|b\n");
    EXPECT_EQ(LinesOf(LayOut("a\nb", {.rect = {0, 0, 50, 1}, .fontSize = 10})), "a\n");

    const auto fitted = LayOut("天地玄黄", {.rect = {0, 0, 41, 20}, .fontSize = 40, .minFontSize = 4});
    EXPECT_EQ(fitted.FontSize(), 10);
    EXPECT_EQ(fitted.VisibleCount(), 4);
}

TEST(TextQuads, AreOneAVisibleGlyphOnThePixelGrid) {
    const float scale = 1.7f;
    const auto layout = LayOut("fi <color=#FF000080>天</color>\t\n\u00A0b\u200D", {{0.3f, 0.4f, 99, 99}});
    const auto quads = TextQuads::Build(layout, {0, 1, 0, 0.5f}, scale);
    EXPECT_EQ(quads.characters, (std::vector{0, 1, 3, 7}));
    ASSERT_EQ(quads.vertices.size(), 16);
    EXPECT_EQ(quads.vertices[8].color, (Color32{255, 0, 0, 64}));
    EXPECT_EQ(quads.vertices[12].color, (Color32{0, 255, 0, 128}));

    for (std::size_t first = 0; first < quads.vertices.size(); first += 4) {
        const Vertex &low = quads.vertices[first], &high = quads.vertices[first + 2];
        const Vector2 corner = low.position * scale, pixels = (high.position - low.position) * scale;
        EXPECT_LT(glm::distance(corner, glm::round(corner)), 1e-3);
        EXPECT_LT(glm::distance(pixels, (high.uv - low.uv) * quads.texture->Size()), 1e-3);
    }
}

TEST(TextQuads, AFullAtlasLeavesEarlierTextsAsTheyAre) {
    const auto early = TextQuads::Build(Wrapped("early", 100), {}, 1);
    const Bitmap before = early.texture->ReadPixels({0, 0, 32, 8});

    std::string many;
    for (char32_t code = 0x4E00; code < 0x4E00 + 60; ++code) AppendUtf8(many, code);
    const auto late = TextQuads::Build(Wrapped(many, 1000, 200), {}, 1);
    EXPECT_EQ(late.characters.size(), 60);
    EXPECT_NE(late.texture, early.texture);
    EXPECT_TRUE(std::ranges::equal(early.texture->ReadPixels({0, 0, 32, 8}).Pixels(), before.Pixels()));
}

TEST(TextQuads, AbsurdInputIsHarmless) {
    const std::string text = "<size=1e30>W</size><size=-1e30>x\xFF\xC0 \u0301" + std::string(100'000, '<');
    for (const float number : {NAN, INFINITY, -1e30f, 0.0f}) {
        const auto layout = LayOut(text, {{number, number, number, number}, number, number, number});
        TextQuads::Build(layout, {number}, number);
        EXPECT_LE(layout.VisibleCount(), MarkedText::kMaxLength);
        EXPECT_GE(layout.CaretAt(Vector2(number)), 0);
    }
}

}  // namespace
}  // namespace gamehost::test
