#include "Fuzz.h"
#include "app/RunCommand.h"
#include "engine/core/Guard.h"
#include "engine/scene/Scenes.h"
#include "host/core/LuaManager.h"
#include "support/Frames.h"
#include "support/TestGame.h"

namespace gamehost::fuzz {

/// The real host, running BindingWalk.lua.
class Host {
public:
    Host() {
        m_game.Write("Lua/Boot.lua", *ReadText(test::SourcePath("fuzz/BindingWalk.lua")));
        fs::current_path(m_game.Content());
        RunCommand{.game = m_game.Content(),
                   .headless = true,
                   .dataFolder = m_game.Data(),
                   .width = 64,
                   .height = 64,
                   .step = 0.02f}
            .Start()
            .OrThrow();
        AwaitBoot();
    }
    ~Host() { MainLoop::Shutdown(); }

    void Walk(ByteView input) {
        // Calls pile up objects, and may well take the host apart.
        if (!m_walk || ++m_inputs % 100 == 0) Reboot();
        Guard([&] { m_walk.Call(AsText(input)); });
        test::StepFrames(2);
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
