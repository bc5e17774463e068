#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Script mode: from its creation the console runs every typed line as script text in the game's state, until
/// "quit" gives it back to commands, where "lua" takes it over again. "'" before an expression shows its value
/// through the game's `prettytostring`; "cls" empties the log and "." closes the window. A script error reaches
/// the engine log, and the console goes on.
class ConsoleExtension : public Behaviour {
public:
    std::string CmdLuaMode(const std::vector<std::string>& args);
    std::string CmdLuaCommand(const std::string& cmd);

    void Describe(Fields& fields) override;

    Handle<SceneObject> ConsoleGUI;

private:
    void OnCreate() override;
};

}  // namespace gamehost
