#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

class ConsoleGUI;

/// Something that the console's window and its toggler set off, wired at design time.
class ConsoleAction : public Behaviour {
public:
    virtual void Activate() = 0;
};

/// Shows the console's window.
class ConsoleOpenAction : public ConsoleAction {
public:
    void Activate() override;
    void Describe(Fields& fields) override;

    Handle<SceneObject> ConsoleGui;
};

/// Hides the console's window.
class ConsoleCloseAction : public ConsoleAction {
public:
    void Activate() override;
    void Describe(Fields& fields) override;

    Handle<SceneObject> ConsoleGui;
};

/// Runs the line typed in the window: whole, by the command that has taken the console over, or as a command word
/// and its arguments, split at single spaces. The prompt, the line and the result go to the console's log.
class ConsoleSubmitAction : public ConsoleAction {
public:
    void Activate() override;
    void Describe(Fields& fields) override;

    Handle<ConsoleGUI> consoleGUI;
};

}  // namespace gamehost
