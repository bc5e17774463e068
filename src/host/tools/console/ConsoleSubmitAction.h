#pragma once

#include "host/tools/console/ConsoleAction.h"

namespace gamehost {

class ConsoleGUI;

/// Runs the line typed in the window: whole, by the command that has taken the console over, or as a command word
/// and its arguments, split at single spaces. The prompt, the line and the result go to the console's log.
class ConsoleSubmitAction : public ConsoleAction {
public:
    void Activate() override;
    void Describe(Fields& fields) override;

    Handle<ConsoleGUI> consoleGUI;
};

}  // namespace gamehost
