#pragma once

#include "engine/gui/GuiBehaviour.h"

namespace gamehost {

class ConsoleAction;

/// Opens the console: a small "console" button at the top left, or the back-quote key.
class ConsoleToggler : public GuiBehaviour {
public:
    void ToggleConsole();

    void Describe(Fields& fields) override;
    void OnFrame() override;

    Handle<ConsoleAction> ConsoleOpenAction;
    Handle<ConsoleAction> ConsoleCloseAction;

private:
    void OnGui() override;
};

}  // namespace gamehost
