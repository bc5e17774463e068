#pragma once

#include "host/tools/console/ConsoleWindowAction.h"

namespace gamehost {

/// Hides the console's window.
class ConsoleCloseAction final : public ConsoleWindowAction {
public:
    ConsoleCloseAction() : ConsoleWindowAction(false) {}
};

}  // namespace gamehost
