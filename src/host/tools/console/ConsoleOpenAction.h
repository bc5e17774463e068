#pragma once

#include "host/tools/console/ConsoleWindowAction.h"

namespace gamehost {

/// Shows the console's window.
class ConsoleOpenAction final : public ConsoleWindowAction {
public:
    ConsoleOpenAction() : ConsoleWindowAction(true) {}
};

}  // namespace gamehost
