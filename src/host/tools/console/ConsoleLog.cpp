/*
 * Builds the log on first use and never deletes it, so code that runs at exit can still write to
 * it.
 */
#include "host/tools/console/ConsoleLog.h"

namespace gamehost {

ConsoleLog& ConsoleLog::Instance() {
    static auto& instance = *new ConsoleLog;
    return instance;
}

void ConsoleLog::Log(std::string_view message) {
    log.append(message);
    log.push_back('\n');
}

}  // namespace gamehost
