/*
 * Takes the line from the window, echoes it after the prompt and logs the reply. An empty line is
 * only echoed.
 */
#include "host/tools/console/ConsoleSubmitAction.h"

#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "host/tools/console/ConsoleCommandsRepository.h"
#include "host/tools/console/ConsoleGUI.h"
#include "host/tools/console/ConsoleLog.h"

namespace gamehost {

void ConsoleSubmitAction::Activate() {
    ConsoleCommandsRepository& repository = ConsoleCommandsRepository::Instance();
    ConsoleLog& log = ConsoleLog::Instance();
    const std::string line = consoleGUI ? consoleGUI->input : std::string();
    log.Log(repository.Prompt() + line);
    if (line.empty()) return;
    // Checked before the split, so a command that has taken over gets its line with the spaces
    // intact.
    if (repository.IsTakeOver()) return log.Log(repository.ExecuteTakeOverCommand(line));

    // Empty pieces stay: "a  b" has three.
    std::vector<std::string> args;
    for (const std::string_view piece : Split(line, ' ')) args.emplace_back(piece);
    const std::string command = args.front();
    // The first piece is the command, the rest its arguments: "give  5" with two spaces calls
    // "give" with "" and "5".
    args.erase(args.begin());
    if (!repository.HasCommand(command)) return log.Log("Command " + command + " not found");
    log.Log(repository.ExecuteCommand(command, args));
}

void ConsoleSubmitAction::Describe(Fields& fields) {
    ConsoleAction::Describe(fields);
    fields("consoleGUI", consoleGUI);
}

}  // namespace gamehost
