/*
 * Maps command words to callbacks and lets one callback claim the whole input. A caller asks
 * `IsTakeOver` to choose between `ExecuteTakeOverCommand` and `ExecuteCommand`; the latter looks
 * only at registered words, even during a takeover, when `HasCommand` accepts any word.
 */
#include "host/tools/console/ConsoleCommandsRepository.h"

namespace gamehost {

ConsoleCommandsRepository& ConsoleCommandsRepository::Instance() {
    // Allocated once and never deleted, so the stored callbacks are not destroyed at program exit.
    static auto& instance = *new ConsoleCommandsRepository;
    return instance;
}

void ConsoleCommandsRepository::RegisterCommand(const std::string& command, ConsoleCommandCallback callback,
                                                Handle<Object> owner) {
    // Read before `owner` is moved from. The flag tells a callback that never had an owner, which
    // stays alive, from one whose owner is gone; both have an empty handle.
    const bool owned = static_cast<bool>(owner);
    _repository[command] = {std::move(callback), std::move(owner), owned};
}

bool ConsoleCommandsRepository::HasCommand(const std::string& command) const {
    if (IsTakeOver()) return true;
    const auto entry = _repository.find(command);
    return entry != _repository.end() && entry->second.IsAlive();
}

std::string ConsoleCommandsRepository::ExecuteCommand(const std::string& command,
                                                      const std::vector<std::string>& args) {
    const auto entry = _repository.find(command);
    if (entry == _repository.end() || !entry->second.IsAlive()) return "Command not found";
    // The callback may register or replace commands, its own among them.
    const ConsoleCommandCallback running = entry->second.callback;
    return running(args);
}

std::string ConsoleCommandsRepository::ExecuteTakeOverCommand(const std::string& rawCommand) {
    if (!IsTakeOver()) return {};
    // The callback may give the console back, which drops the stored copy.
    const RawCommandCallback running = _takeoverCommand.callback;
    return running(rawCommand);
}

void ConsoleCommandsRepository::TakeOver(const std::string& name, RawCommandCallback callback,
                                         Handle<Object> owner) {
    const bool owned = static_cast<bool>(owner);
    _takeoverCommand = {std::move(callback), std::move(owner), owned};
    _prompt = name + "> ";
}

void ConsoleCommandsRepository::GiveBack() {
    _takeoverCommand = {};
    _prompt = "> ";
}

const std::string& ConsoleCommandsRepository::Prompt() const {
    static const std::string plain = "> ";
    // A taker whose owner died leaves its callback and prompt stored until `GiveBack` or the next
    // `TakeOver`, so the plain prompt is shown instead. With no taker stored, `_prompt` applies,
    // including one set by `SetPrompt`.
    return _takeoverCommand.callback && !IsTakeOver() ? plain : _prompt;
}

bool ConsoleCommandsRepository::IsTakeOver() const {
    return _takeoverCommand.IsAlive();
}

}  // namespace gamehost
