/*
 * Checks the text helpers: formatting, name suggestions, number parsing, quoting, UTF conversion,
 * Base64 and JSON. Most cases sit at the edge of what is accepted, because the helpers must either
 * refuse bad input or replace it in a fixed way.
 */
#include <gmock/gmock.h>

#include "base/Encoding.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/Utf.h"

namespace gamehost {
namespace {

// The values lie far apart and include a negative one, so names must be found without a dense
// range starting at zero.
enum class Flags : int { None = 0, Low = 1, High = 1 << 20, All = -1 };

TEST(Format, FillsPlaceholdersAndNeverReadsDataAsFormat) {
    // Doubled braces print one brace. Argument 2 is the text {0}, which comes out as it is and is
    // not filled in a second time. The empty OptionalText prints nothing, hence the two bars side
    // by side.
    EXPECT_EQ(Format("{1}{{{0}}} {2} {3}|{4}|{5}", true, 0.1f, "{0}", 3.0, OptionalText(), Flags::High),
              "0.1{True} {0} 3||High");
    // The value 7 has no enumerator, so its number is printed.
    EXPECT_EQ(Format("{0} {1}", Flags::All, static_cast<Flags>(7)), "All 7");
    // One argument is passed, so index 0 is the only valid one; the last text has an index too
    // large for an integer.
    for (const char* malformed : {"{", "}", "{x}", "{1}", "{0", "{-1}", "{99999999999999999999}"})
        EXPECT_THROW(Format(malformed, 1), Error) << malformed;
}

// Colou is one edit from both Color and Colour, so there is no single answer. Font is itself in
// the list and is therefore no misspelling.
TEST(Text, NearestNameIsAMisspellingOfOneNameOnly) {
    const std::vector<std::string_view> names = {"FontSize", "FontSizes", "Font", "Color", "Colour"};
    for (const auto& [name, nearest] :
         std::vector<std::pair<std::string_view, std::optional<std::string_view>>>{{"Fontsize", "FontSize"},
                                                                                   {"FontSiz", "FontSize"},
                                                                                   {"Fnot", "Font"},
                                                                                   {"Colr", "Color"},
                                                                                   {"Colors", "Color"},
                                                                                   {"Colou", std::nullopt},
                                                                                   {"Width", std::nullopt},
                                                                                   {"Font", std::nullopt}})
        EXPECT_EQ(NearestName(name, names), nearest) << name;
}

TEST(Text, NumbersAreParsedStrictly) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<double>("-1.5e3"), -1500);
    // The last text is one more than the largest 32-bit int.
    for (const char* bad : {"", "+", "+-1", "1x", "1.0", "0x10", "2147483648"})
        EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(ParseNumber<double>(bad)) << bad;
}

TEST(Text, QuotesAnyBytesAsOneShortLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"plain é 中", R"("plain é 中")"},
        {std::string("a\0b\n\t\x1F\x7F\"\\", 9), R"("a\x00b\n\t\x1F\x7F\"\\")"},
        {"\xC2\x85 \xEF\xBF\xBD", R"("\u0085 �")"},
        // Truncated, overlong, a surrogate, a stray continuation.
        {"\xE4\xB8|\xC0\x80|\xED\xA0|\x80", R"("\xE4\xB8|\xC0\x80|\xED\xA0|\x80")"},
        {std::string(80, 'x'), '"' + std::string(80, 'x') + '"'},
        {std::string(81, 'x'), '"' + std::string(80, 'x') + "...\""},
        {std::string(79, 'x') + "中中", '"' + std::string(79, 'x') + "中...\""},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(Quoted(text), quoted) << quoted;
    // A real U+FFFD in the text is valid, so its presence alone must not count as a decoding
    // error.
    EXPECT_TRUE(IsUtf8("aé中😀\uFFFD"));
    EXPECT_FALSE(IsUtf8("a\xFF"));
}

TEST(Utf, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(ToUtf16("aé中😀"), u"aé中😀");
    EXPECT_EQ(ToUtf8(u"aé中😀"), "aé中😀");
    // A surrogate without its partner cannot be written as UTF-8 and becomes the replacement
    // character.
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, 'a'}), "\uFFFDa");
    EXPECT_EQ(ToLower("ÀБ\xFFZ"), "àб\xFFz");
    // Truncated, overlong, a surrogate, beyond U+10FFFF.
    EXPECT_EQ(DecodeUtf8("\xE4\xB8|\xC0\x80|\xED\xA0|\xF4\x90"), "\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD");
}

TEST(Encoding, Base64KeepsEveryLengthAndRefusesJunk) {
    for (const std::string text : {"", "a", "ab", "abc", "abcd"})
        EXPECT_EQ(FromBase64(ToBase64(AsBytes(text))), ToBytes(text));
    // In turn these lack padding, have too much, go on after padding, hold a foreign character and
    // join two complete texts.
    for (const char* bad : {"YQ", "Y===", "YQ=a", "Y*==", "YQ==YQ=="}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Json, KeepsOrderAndSaysWhereItFails) {
    // The authored dialect permits the comment and the trailing comma; b stays before a in the
    // output.
    EXPECT_EQ(ToJson(*ParseJson("{\"b\": [0.5, 1,], /* why */ \"a\": {}}", JsonDialect::Authored)),
              R"({"b":[0.5,1],"a":{}})");
    EXPECT_THAT(ParseJson("{\n\"a\": 1,\n?}").Reason(), testing::StartsWith("line 3"));
    // Deep nesting has to come back as a failure, not exhaust the stack.
    EXPECT_FALSE(ParseJson(std::string(10000, '[')));
}

}  // namespace
}  // namespace gamehost
