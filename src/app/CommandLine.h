#pragma once

#include <string>
#include <vector>

namespace gamehost {

/// Does what the arguments, without the program's name, ask for and gives the exit status.
int RunCommandLine(std::vector<std::string> arguments);

}  // namespace gamehost
