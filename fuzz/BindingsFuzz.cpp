#include "Fuzz.h"
#include "app/RunCommand.h"
#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "host/core/LuaManager.h"
#include "support/Frames.h"
#include "support/TestGame.h"

namespace gamehost::fuzz {

/// The real host, running BindingWalk.lua.
class Host {
public:
    Host() {
        for (const char* scenario :
             {"engine/ui/Widgets", "host/ui/SmallWidgets", "host/core/components/LuaComponent"})
            m_game.UseScenario(Format("{0}.scenario", scenario));
        m_game.Write("Assets/window.prefab", *ReadText(test::SourcePath("fuzz/seeds/Template/window.prefab")));
        m_game.Write("Lua/Boot.lua", *ReadText(test::SourcePath("fuzz/BindingWalk.lua")));
        RunCommand{.game = m_game.Content(), .headless = true, .dataFolder = m_game.Data(), .step = 0.02f}
            .Start()
            .OrThrow();
        AwaitBoot();
    }
    ~Host() { MainLoop::Shutdown(); }

    void Walk(ByteView input) {
        // Calls pile up objects, and may well take the host apart.
        if (!m_walk || ++m_inputs % 200 == 0) Reboot();
        try {
            m_walk.Call(AsText(input));
        } catch (const std::exception&) {
            // The walk catches the errors of its calls, so it must have broken what it stands on.
            m_walk = {};
        }
        test::StepFrames();
        if (m_inputs % 4 == 0) Guard(Rendering::DrawFrame);
    }

private:
    void Reboot() {
        test::StepFrames(5);
        Scenes::DestroyAll();
        Time::SetScale(1);
        Scenes::Load("boot");
        AwaitBoot();
    }

    void AwaitBoot() {
        Screen::SetSize(96, 96);
        m_walk = {};
        while (!m_walk) {
            test::StepFrames();
            if (LuaManager::Instance()) m_walk = LuaManager::Instance()->State().FindFunction("Walk");
        }
    }

    test::TestGame m_game;
    lua::Function m_walk;
    int m_inputs = 0;
};

void Feed(ByteView input) {
    static Host host;
    host.Walk(input);
}

}  // namespace gamehost::fuzz

/// The leak checker cannot see into the interpreter's heap, and would report whatever the scripts hold. Keeping
/// returned frames takes a third of the time where most calls throw.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:detect_stack_use_after_return=0";
}
