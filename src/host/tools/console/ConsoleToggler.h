#pragma once

#include "engine/gui/GuiBehaviour.h"

namespace gamehost {

class ConsoleAction;

/// Opens the console: a small "console" button at the top left, or the back-quote key. Of several consoles, such
/// as a game's and a tool scene's, only the first that runs opens: their windows share one id, and two at once
/// would split the typing between them.
class ConsoleToggler : public GuiBehaviour {
public:
    void ToggleConsole();

    void Describe(Fields& fields) override;
    void OnFrame() override;

    Handle<ConsoleAction> ConsoleOpenAction;
    Handle<ConsoleAction> ConsoleCloseAction;

private:
    void OnGui() override;
    /// Whether this one opens its console, in the place of one that no longer runs.
    bool InCharge();

    static inline Handle<ConsoleToggler> s_inCharge;
};

}  // namespace gamehost
