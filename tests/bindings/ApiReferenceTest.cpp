#include <gmock/gmock.h>

#include "bindings/ApiReference.h"
#include "lua/Module.h"

namespace gamehost::test {
namespace {

// It shares its name with an enumeration of another test, and each keeps its own values.
enum class Mood { Low, High = 4 };

struct Gauge {
    using Changed = Callback<struct ChangedKind, void(float)>;

    bool Fill(float, Mood) { return true; }
    OptionalText Label() const { return {}; }
    void SetLabel(OptionalText) {}
    static std::pair<int, std::string> Last() { return {}; }

    float level = 0;
    Changed changed;
};

struct Dial : Gauge {};

struct Spot {
    float x = 0;
};

TEST(ApiReference, WritesEachMemberWithItsTypes) {
    const lua::Declarations declarations;
    lua::Adapter<Gauge::Changed>::Register("Test.Gauge.OnChange");
    const auto state = lua::State::Create();
    const lua::Module test = lua::Module(*state).Open("Test");
    test.Enum<Mood>("Mood");
    test.Class<Gauge>("Gauge")
        .Method<&Gauge::Fill>("Fill", lua::Defaults(Mood::Low))
        .Method<[](Gauge&, std::vector<int>) {}>("Fill")
        .Method<&Gauge::Last>("Last")
        .Method<[](const Gauge&, const Gauge&) { return false; }>("__eq")
        .Property<&Gauge::Label, &Gauge::SetLabel>("Label")
        .Field<&Gauge::level>("Level")
        .Event<&Gauge::changed>("Changed")
        .Constant("Most", 10)
        .NestedCallback<Gauge::Changed>("OnChange");
    // Recording declares at once what would wait for its first use.
    test.OnFirstUse<Dial, Gauge>("Dial", [](lua::Module& home) {
        home.Class<Dial, Gauge>("Dial").Method<[](lua::Rest<lua::Value>) {}>("Turn");
    });
    test.Struct<Spot>("Spot").Field<&Spot::x>("x");
    test.Library("Tools").Getter<[] { return std::vector<std::optional<Mood>>(); }>("Objects");

    const std::string reference = ApiReference::Write(declarations);
    state->Close();
    for (const std::string_view line : {
             "- [Test](#test): [Dial](#testdial), [Gauge](#testgauge), [Mood](#testmood), [Spot](#testspot), "
             "[Tools](#testtools)\n",
             "| `Fill` | `gauge:Fill(number, Test.Mood = Test.Mood.Low) -> boolean`<br>`gauge:Fill(integer[])` "
             "|\n",
             "| `Last` | `Test.Gauge.Last() -> integer, string` |\n",
             "| `__eq` | `Test.Gauge == Test.Gauge -> boolean` |\n",
             "| `gauge.Label` | `string?` | read, write |\n",
             "| `gauge.Level` | `number` | read, write |\n",
             "| `gauge.Changed` | `fun(number)` |\n",
             "| `Test.Gauge.Most` | `10` |\n",
             "| `Test.Gauge.OnChange(function, table?)` | `fun(number)` |\n",
             "### Test.Dial\n\nDerives from [`Test.Gauge`](#testgauge).\n",
             "| `Turn` | `Test.Dial.Turn(...any)` |\n",
             "| `Test.Mood.High` | 4 |\n",
             "### Test.Spot\n\nA value.\n",
             "| `Test.Tools.Objects` | `Test.Mood?[]` | read |\n",
         })
        EXPECT_THAT(reference, testing::HasSubstr(line));
}

}  // namespace
}  // namespace gamehost::test
