#include <gmock/gmock.h>

#include "base/Text.h"
#include "support/Nginx.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// What the sample prints as it plays itself: two voyages, sounds, all three languages and a log-in; then, after a
/// third voyage, the lanterns drawn with the boat; after a row with the stick, the bag's last lantern, the QR code
/// read from the screen and a line typed into the console.
constexpr std::string_view kPlay = R"(The boat is at 1.0, -0.6
A chime rings
天灯湖: 点击湖面，划动小船
The boat is at -1.8, -1.4
A chime rings
ทะเลสาบโคมลอย: ยินดีต้อนรับ Mochi!
Lantern Lake: Welcome, Mochi!
)";
constexpr std::string_view kLanterns = "A chime rings\n3 lanterns add 0 draw calls to the boat's\n";
constexpr std::string_view kBag = R"(
10000 lanterns, down to number 10000
The code reads https://lantern-lake.example/play
The console counts 42 lanterns
)";

void Edit(const fs::path& file, std::string_view from, std::string_view to) {
    ReplaceFile(file, Replace(*ReadText(file), from, to)).OrThrow();
}

TEST(Sample, PlaysFromAPackedInstallAndAfterAPatch) {
    const TempFolder folder;
    const fs::path content = folder / "content";
    fs::copy(SourcePath("examples/sample"), content, fs::copy_options::recursive);
    const auto pack = [&](const char* out) { return RunProgram({"pack", content, folder / out}); };
    const Outcome store = pack("store");
    ASSERT_TRUE(store) << store;

    Process echo = *Process::Start({"/usr/bin/python3", SourcePath("examples/echo_server.py")});
    ASSERT_TRUE(WaitForOutput(echo, "\n")) << echo.Errors();
    const auto play = [&](const std::string& patchHost) {
        return RunProgram(
            {"run", folder / "store/app", "--headless", "--step", "0.02", "--data", folder / "data", "--device",
             content / "device.json", "--screenshot", folder / "last.png", "--", std::string(Trim(echo.Output()))},
            {.environment = {{"GAMEHOST_PATCH_HOST", patchHost}}});
    };

    const Outcome installed = play("");
    EXPECT_TRUE(installed) << installed;
    EXPECT_THAT(installed.output, StartsWith("Lantern Lake v1.0.0\nEcho: Hello from the lake\n"));
    EXPECT_THAT(installed.output, HasSubstr(kPlay));
    EXPECT_THAT(installed.output, HasSubstr(kLanterns));
    EXPECT_THAT(installed.output, HasSubstr(Format("The stick rowed the boat to 2.4, -0.9{0}", kBag)));
    // The sample logs only errors. Drawing the screenshot would bring out one in its shader.
    EXPECT_EQ(installed.log, "");

    Edit(content / "Packaged/version.txt", "1.0.0", "1.0.1");
    Edit(content / "Lua/languages.lua", "Hello from the lake", "Hello from the patch");
    Edit(content / "Assets/Lake/Lake.prefab", "[-2.4, -2.8, 4.8, 2.6]", "[-2.4, -2.0, 4.8, 1.8]");
    ASSERT_TRUE(pack("next"));
    const Nginx server(folder / "next/patch");

    const Outcome patched = play(server.Host());
    EXPECT_TRUE(patched) << patched;
    EXPECT_THAT(patched.output, StartsWith("Lantern Lake v1.0.1\nEcho: Hello from the patch\n"));
    EXPECT_THAT(patched.output, HasSubstr(Format("{0}The boat is at 0.9, -2.0\n", kPlay)));
    EXPECT_THAT(patched.output, HasSubstr(kLanterns));
    EXPECT_THAT(patched.output, HasSubstr(kBag));
    EXPECT_EQ(patched.log, "");
    EXPECT_THAT(server.AccessLog(), HasSubstr("GET /android/1.0.1.zip 200"));
}

// Its taps would land on the tool's buttons.
TEST(Sample, DoesNotPlayItselfUnderAToolScene) {
    const TempFolder folder;
    const Outcome run = RunProgram({"run", SourcePath("examples/sample"), "--headless", "--step", "0.02", "--data",
                                    folder / "data", "--scene", "BulletEditor"});
    EXPECT_TRUE(run) << run;
    EXPECT_EQ(run.output, "Another scene lies over the game, so it does not play itself\n");
}

}  // namespace
}  // namespace gamehost::test
