#pragma once

#include <string>
#include <string_view>

namespace gamehost {

/// Everything that the on-screen console shows, as one text that lasts as long as the process. Main thread only.
class ConsoleLog {
public:
    static ConsoleLog& Instance();

    /// Appends the message and a line end.
    void Log(std::string_view message);

    std::string log;
};

}  // namespace gamehost
