#include <gmock/gmock.h>

#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::HasSubstr;

TEST(ToolScenes, TheMapTestLoadsItsBackgroundForScriptsAndTheCommandLine) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"script", {"--", "script"}},
        {"broken", {"--", "broken"}},
        {"option", {"--scene", "MapBgTest", "--", "option"}},
    };
    for (const auto& [name, options] : cases) {
        TestGame game;
        if (name == "broken")
            game.Write("Assets/UI/MapBg.prefab", R"({"name": "MapBg", "components": [{"class": "Missing"}]})");
        const Outcome outcome = game.UseScenario("host/tools/MapBg").Run(options);
        EXPECT_TRUE(outcome && outcome.output.find("FAILED") == std::string::npos) << name << outcome;
        EXPECT_THAT(outcome.log, HasSubstr("ECS_CreateMapBg: started")) << name;
    }
}

TEST(ToolScenes, TheBulletToolRecordsCurvesAndFliesAlongNamedOnes) {
    for (const std::string mode : {"all", "missing"}) {
        TestGame game;
        if (mode == "missing")
            game.Write("Assets/Tools/BulletCurves.prefab",
                       R"({"name": "BulletCurves", "components": [{"class": "CurveContainer", "allCurves": [
                            {"name": "arc", "curve": [[0, 0], [1, 0]]}]}]})");
        const Outcome outcome = game.UseScenario("host/tools/BulletEditor").Run({"--", mode});
        EXPECT_TRUE(outcome && outcome.output.find("FAILED") == std::string::npos) << mode << outcome;
    }
}

TEST(ToolScenes, AnUnknownSceneIsBadUsage) {
    TestGame game;
    game.Write("Lua/Boot.lua", "function Main() Engine.Application.Quit(0) end");
    const Outcome outcome = game.Run({"--scene", "Nowhere"});
    EXPECT_EQ(outcome.status, 2) << outcome;
    EXPECT_THAT(outcome.log, HasSubstr("there is no scene \"Nowhere\""));
}

}  // namespace
}  // namespace gamehost::test
