#include <csignal>

#include <gmock/gmock.h>

#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Boot, RebootsBothWaysAndQuitsInOrder) {
    const Outcome outcome = TestGame().UseScenario("host/boot/Reboots").Run({"--", "2"});
    EXPECT_TRUE(outcome) << outcome;
    EXPECT_EQ(outcome.output, "main 1\nclosing 1\nmain 2\nclosing 2\nmain 3\nquit 3\nclosing 3\n");
}

TEST(Boot, TheExitStatusTellsHowTheScriptsFared) {
    const std::tuple<std::string_view, int, std::string> cases[] = {
        {"function Main() end", 0, ""},
        {"function Main() Engine.Application.Quit(7) error('late') end", 7, "late"},
        {"function Main()\nerror('boom') end", 1, "Boot.lua:2: boom\nstack traceback:"},
        {"function Main(", 1, "Boot.lua:1:"},
        {"", 1, "no global function \"Main\""},
        {"function Main() UpdateBeat:Add(function() local x = nil + 1 end) end", 1, "arithmetic"},
        // A harness that ends with Quit(0) does not hide a step that failed, in a run with a frame limit.
        {R"(function Main() Engine.Routine.Start(function()
                Engine.Routine.WaitFrame()
                Engine.Routine.Start(function() error('failed step') end)
                Engine.Application.Quit(0)
            end) end)",
         1, "failed step"},
        {"function Main() pcall(error, 'caught') Engine.Application.Quit(0) end", 0, ""},
        {"function Main() LuaManager.Instance:Close() Engine.Debug.Log(LuaManager.Instance or 'closed') end", 0,
         ""},
        {R"(BUG_REPORT_MGR = {on_lua_quit = error}
            ANALYTICS_MGR = {on_lua_quit = function() Engine.Debug.Log('still told') end}
            function Main() end)",
         1, "still told"},
    };
    for (const auto& [script, status, logged] : cases) {
        const Outcome outcome = TestGame().Write("Lua/Boot.lua", script).Run({"--frames", "60"});
        EXPECT_EQ(outcome.status, status) << script << outcome;
        EXPECT_THAT(outcome.log, HasSubstr(logged));
    }
}

TEST(Boot, AGameThatStartsElsewhereLearnsWhereTheHostBegins) {
    const Outcome outcome = TestGame().Write("Lua/main.lua", "function Main() end").Run();
    EXPECT_EQ(outcome.status, 1) << outcome;
    EXPECT_THAT(outcome.log, HasSubstr("the host runs Lua/Boot.lua and then calls its global function \"Main\""));
}

TEST(Boot, AnErrorOfEachFrameIsWrittenOnceAndThenCounted) {
    const Outcome outcome = TestGame()
                                .Write("Lua/Boot.lua", R"(function Main()
        local heard, frames = 0, 0
        Engine.Application.LogMessageReceived = Engine.Application.LogMessageReceived + function(text)
            if text:find("each frame", 1, true) then heard = heard + 1 end
        end
        UpdateBeat:Add(function()
            frames = frames + 1
            if frames <= 30 then error("each frame") end
            Engine.Debug.Log("heard " .. heard)
            Engine.Application.Quit()
        end)
    end)")
                                .Run();
    const std::size_t error = outcome.log.find("each frame");
    const std::size_t count = outcome.log.find("\nerror: the error above came 29 more times\ninfo: heard 30\n");
    EXPECT_TRUE(error < count && count != std::string::npos) << outcome;
    EXPECT_EQ(outcome.log.find("each frame", error + 1), std::string::npos) << outcome;
}

TEST(Boot, SignalsPauseResumeAndQuit) {
    TestGame game;
    game.Write("Lua/Boot.lua", R"(function Main()
        for _, event in ipairs {"EVT_APP_FOCUS", "EVT_APP_PAUSE", "EVT_APP_QUIT"} do
            EventManager.RegisterLuaEvent(event, function(_, ...) print(...) end, {})
        end
        print "ready"
    end)");
    Process process = game.Start();
    for (const auto& [awaited, signal] :
         {std::pair("ready", SIGUSR1), {"PAUSE\tTrue", SIGUSR2}, {"FOCUS\tTrue", SIGTERM}}) {
        ASSERT_TRUE(WaitForOutput(process, awaited)) << process.Errors();
        process.Signal(signal);
    }
    EXPECT_EQ(process.Wait(), 0);
    EXPECT_EQ(process.Output(),
              "ready\nEVT_APP_FOCUS\tFalse\nEVT_APP_PAUSE\tTrue\nEVT_APP_PAUSE\tFalse\nEVT_APP_FOCUS\tTrue\nEVT_"
              "APP_QUIT\t\n");
}

TEST(Boot, TweensThatOutliveTheirScriptsEndWithoutAWord) {
    // The second boot finds the first one's tweens still playing, with setters and callbacks of a closed state.
    const Outcome outcome = TestGame()
                                .Write("Lua/Boot.lua", R"(
        local Tweens = TweenKit.Tweens
        local boot = tonumber(Client.Game.GetConfig "boots" or 0) + 1
        Client.Game.SetConfig("boots", tostring(boot))
        function Main()
            if boot == 1 then
                local value, mover = 0, Engine.SceneObject.New("mover")
                local plain = Tweens.Value(function() return value end, function(v) value = v end, 1, 10)
                local typed = Tweens.Value(TweenKit.Core.TweenGetter_float(function() return value end),
                                           TweenKit.Core.TweenSetter_float(function(v) value = v end), 1, 10)
                local moving = Tweens.LocalMove(mover.Transform, Engine.Vector3.New(1, 0, 0), 10)
                for _, tween in ipairs {plain, typed, moving} do
                    tween.Id, tween.Loops = "left", -1
                    tween.OnUpdate = function() value = value + 1 end
                end
                local sequence = Tweens.Sequence():AppendInterval(0.1):AppendCallback(function() end)
                sequence.Loops = -1
                Engine.Routine.Start(function()
                    Engine.Routine.WaitSeconds(0.2)
                    UpdateManager.Instance:BootGame()
                end)
            else
                Engine.Routine.Start(function()
                    Engine.Routine.WaitSeconds(0.2)
                    print(Tweens.KillById("left", true), Tweens.PlayingCount())
                    Engine.Application.Quit()
                end)
            end
        end)")
                                .Run();
    EXPECT_TRUE(outcome) << outcome;
    EXPECT_THAT(outcome.log, Not(HasSubstr("error:"))) << outcome;
    EXPECT_EQ(outcome.output, "1\t1\n") << outcome;
}

}  // namespace
}  // namespace gamehost::test
