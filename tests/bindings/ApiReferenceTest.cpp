/*
 * Checks the generator of the Lua API reference, which joins two sources: the types recorded while
 * bindings are declared, and the comments found in the C++ source above them. The first test binds
 * small types here and compares the written Markdown. The second gives the comment finder a source
 * text of its own and asks for members by statement and position. Both also check the list of
 * problems, which names members without a comment.
 */
#include <gmock/gmock.h>

#include "base/Text.h"
#include "bindings/ApiReference.h"
#include "lua/Module.h"
#include "support/Paths.h"

namespace gamehost::test {
namespace {

// It shares its name with an enumeration of another test, and each keeps its own values.
enum class Mood { Low, High = 4 };

// Its bodies are empty because the bound functions are never called here; their signatures are
// what the reference shows.
struct Gauge {
    using Changed = Callback<struct ChangedKind, void(float)>;

    bool Fill(float, Mood) { return true; }
    OptionalText Label() const { return {}; }
    void SetLabel(OptionalText) {}
    static std::pair<int, std::string> Last() { return {}; }

    float level = 0;
    Changed changed;
};

// Adds no members, so that the reference has a derived class whose base must be named.
struct Dial : Gauge {};

struct Spot {
    float x = 0;
};

// The comments above the bindings in this test are test data. They are read from this source at
// run time and appear word for word in the expected lines, so changing one changes the result. The
// bindings of x and Objects go without a comment on purpose, and adding one there would break the
// count of problems.
TEST(ApiReference, WritesEachMemberWithItsTypesAndComment) {
    // Write later takes the declared members from this object, although no binding below names it,
    // so it is created before the first of them.
    const lua::Declarations declarations;
    // Gives the callback type its Lua name before the class that nests it is bound.
    lua::Adapter<Gauge::Changed>::Register("Test.Gauge.OnChange");
    const auto state = lua::State::Create();
    const lua::Module test = lua::Module(*state).Open("Test");
    test.Enum<Mood>("Mood");
    test.Class<Gauge>("Gauge")
        // (amount, mood) Fills the gauge; false when it was full.
        .Method<&Gauge::Fill>("Fill", lua::Defaults(Mood::Low))
        // (levels) Fills it from a list.
        .Method<[](Gauge&, std::vector<int>) {}>("Fill")
        // The last fill and its label.
        .Method<&Gauge::Last>("Last")
        // (other) Whether both show the same.
        .Method<[](const Gauge&, const Gauge&) { return false; }>("__eq")
        // What it says,
        // in two lines.
        .Property<&Gauge::Label, &Gauge::SetLabel>("Label")
        // How full.
        .Field<&Gauge::level>("Level")
        // When the level changes.
        .Event<&Gauge::changed>("Changed")
        // The top.
        .Constant("Most", 10)
        .NestedCallback<Gauge::Changed>("OnChange");
    // Recording declares at once what would wait for its first use.
    test.OnFirstUse<Dial, Gauge>("Dial", [](lua::Module& home) {
        // (...steps) Turns the dial.
        home.Class<Dial, Gauge>("Dial").Method<[](lua::Rest<lua::Value>) {}>("Turn");
    });
    test.Struct<Spot>("Spot").Field<&Spot::x>("x");
    test.Library("Tools").Getter<[] { return std::vector<std::optional<Mood>>(); }>("Objects");

    // Takes the root of the source tree, below which the files with the bindings are looked up.
    BindingComments comments(SourcePath(""));
    std::vector<std::string> problems;
    const std::string reference = ApiReference::Write(declarations, &comments, problems);
    state->Close();
    // The two overloads of Fill share one row, with signatures and comments each joined by a line
    // break tag. Last takes no object, so it is written with a dot, and its pair becomes two
    // results. A comment of two lines is joined into one, and an optional text becomes string?.
    for (const std::string_view line : {
             "- [Test](#test): [Dial](#testdial), [Gauge](#testgauge), [Mood](#testmood), [Spot](#testspot), "
             "[Tools](#testtools)\n",
             "| `Fill` | `gauge:Fill(amount: number, mood: Test.Mood = Test.Mood.Low) -> boolean`<br>"
             "`gauge:Fill(levels: integer[])` | Fills the gauge; false when it was full.<br>Fills it from a list. "
             "|\n",
             "| `Last` | `Test.Gauge.Last() -> integer, string` | The last fill and its label. |\n",
             "| `__eq` | `Test.Gauge == Test.Gauge -> boolean` | Whether both show the same. |\n",
             "| `gauge.Label` | `string?` | read, write | What it says, in two lines. |\n",
             "| `gauge.Level` | `number` | read, write | How full. |\n",
             "| `gauge.Changed` | `fun(number)` | When the level changes. |\n",
             "| `Test.Gauge.Most` | `10` | The top. |\n",
             "| `Test.Gauge.OnChange(function, table?)` | `fun(number)` |\n",
             "### Test.Dial\n\nDerives from [`Test.Gauge`](#testgauge).\n",
             "| `Turn` | `Test.Dial.Turn(...steps: any)` | Turns the dial. |\n",
             "| `Test.Mood.High` | 4 |\n",
             "### Test.Spot\n\nA value.\n",
             "| `Test.Tools.Objects` | `Test.Mood?[]` | read |  |\n",
         })
        EXPECT_THAT(reference, testing::HasSubstr(line));
    // The two members that say nothing of themselves, and nothing else.
    ASSERT_EQ(problems.size(), 2u) << Join(problems, "\n");
    // The two messages are joined, so their order does not matter.
    EXPECT_THAT(problems[0] + problems[1], testing::AllOf(testing::HasSubstr("'x' has no comment"),
                                                          testing::HasSubstr("'Objects' has no comment")));
}

// Find takes the line of the statement and the position of the member in it, counted from 0. The
// name alone would not do, since Set is bound twice. The text holds traps: "Set" inside a getter,
// a call of Set inside a setter, and quotes inside a comment.
TEST(ApiReference, FindsTheCommentOfEachMemberOfAStatement) {
    const TempFolder folder;
    ASSERT_TRUE(ReplaceFile(folder / "src/Bind.cpp", std::string_view(R"(void Bind(Module& m) {
    m.Class<A>("A")
        // (x) Sets it.
        .Method<&A::Set>("Set", Defaults(0.5, "Text"))
        .Property<[](const A& a) { return a.Get("Set"); },
                  [](A& a, int b) { a.Set(b); }>("Text")
        // (x, y) Sets both; 'a' and "b" are letters.
        .Method<&A::Set2>("Set")
        // Makes one.
        .Constructor<>();
    // Another statement.
    m.Library("B").Method<&B::Set>("Set");
}
)")));
    // The finder gets the temporary folder as its root; the lookups pass a path with leading
    // parent steps, which must still lead to src/Bind.cpp there.
    BindingComments comments(folder.Path());
    std::vector<std::string> problems;
    const auto text = [&](std::string_view name, std::size_t position) {
        const auto comment = comments.Find("../../src/Bind.cpp", 2, position, name, problems);
        return comment ? Format("({0}) {1}", Join(comment->parameters, ", "), comment->text) : "none";
    };
    EXPECT_EQ(text("Set", 0), "(x) Sets it.");
    EXPECT_EQ(text("Set", 2), "(x, y) Sets both; 'a' and \"b\" are letters.");
    // A constructor is asked for by the name New.
    EXPECT_EQ(text("New", 3), "() Makes one.");
    // Checked before the failing lookups, so that the indexes below count their problems alone, in
    // the order of the calls.
    EXPECT_TRUE(problems.empty()) << Join(problems, "\n");
    EXPECT_EQ(text("Text", 1), "none");
    EXPECT_EQ(text("Set", 1), "none");
    // The statement has members 0 to 3. The Set after it belongs to another statement and must not
    // be counted on.
    EXPECT_EQ(text("Set", 4), "none");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_THAT(problems[0], testing::HasSubstr("src/Bind.cpp:5: 'Text' has no comment"));
    EXPECT_THAT(problems[1], testing::HasSubstr("'Set' is not the member 1"));
    EXPECT_THAT(problems[2], testing::HasSubstr("'Set' is not the member 4"));
}

}  // namespace
}  // namespace gamehost::test
