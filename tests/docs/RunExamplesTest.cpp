#include <fstream>

#include <gmock/gmock.h>

#include "support/TestGame.h"

namespace gamehost::test {
namespace {

/// Runs the runner of the guides' examples on one guide, written as "guide.md" in a folder of its own.
Outcome RunGuide(std::string_view guide) {
    TempFolder folder;
    std::ofstream(folder / "guide.md") << guide;
    Process process = *Process::Start(
        {SourcePath("tests/docs/RunExamples.py"), "--program", ProgramPath(), "--jobs", "2", "guide.md"},
        {.folder = folder.Path()});
    return Outcome::Of(process);
}

constexpr std::string_view kGame = R"(# A guide

```lua hello/Lua/Boot.lua
local greeting = "hello"
function Main() Loading.SetActive(false) end
```

)";

TEST(GuideExamples, ABrokenExampleFailsTheRunWithItsLine) {
    const std::pair<std::string, std::string> broken[] = {
        // A fragment sees the locals of its game's Boot.lua; the error names the guide's line of the call.
        {"```lua fragment\nprint(greeting)\nEngine.Nothing.Call()\n```\n", "guide.md:8: guide.md:10: "},
        {"```lua fragment\nEngine.Routine.WaitSeconds(1)\n```\n",
         "guide.md:8: guide.md:9: only a coroutine can wait"},
        {"```json hello/Assets/Note.prefab\n{\"name\": \"Note\", \"components\": [{\"class\": \"Text\", "
         "\"Fontsize\": 3}]}\n```\n",
         "guide.md:8: "},
        {"```lua fragment fails\nprint(greeting)\n```\n", "guide.md:8: it is said to fail, and ran"},
        {"```lua\nprint(1)\n```\n",
         "guide.md:8: a lua block needs a path such as mygame/Lua/Boot.lua, or fragment"},
        {"```json fragment\n{}\n```\n", "guide.md:8: the fence line cannot say 'fragment'"},
    };
    for (const auto& [example, failure] : broken) {
        const Outcome outcome = RunGuide(std::string(kGame) + example);
        EXPECT_EQ(outcome.status, 1) << example << outcome;
        EXPECT_THAT(outcome.log, testing::HasSubstr(failure)) << example;
    }

    const std::string working[] = {
        "```lua fragment\nprint(greeting)\n```\n",
        "```lua fragment fails\nerror('meant')\n```\n",
        // A picture that no block can hold is a stand-in, and commands are not run.
        "```json hello/Assets/Icon.prefab\n{\"name\": \"Icon\", \"components\": [{\"class\": \"Image\", "
        "\"Sprite\": "
        "\"Assets/Icon.png\"}]}\n```\n\n```sh\nfalse\n```\n",
    };
    for (const std::string& example : working) {
        const Outcome outcome = RunGuide(std::string(kGame) + example);
        EXPECT_TRUE(outcome) << example << outcome;
    }
}

}  // namespace
}  // namespace gamehost::test
