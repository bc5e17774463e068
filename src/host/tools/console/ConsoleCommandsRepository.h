#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace gamehost {

/// The commands of the on-screen console by their words, and the command that has taken the console over, if one
/// has: then every typed line goes to it whole. A callback registered with an owner is held weakly, and counts as
/// absent once its owner is destroyed. Main thread only.
class ConsoleCommandsRepository {
public:
    using ConsoleCommandCallback = std::function<std::string(const std::vector<std::string>& args)>;
    using RawCommandCallback = std::function<std::string(const std::string& rawCommand)>;

    static ConsoleCommandsRepository& Instance();

    /// Adds or replaces.
    void RegisterCommand(const std::string& command, ConsoleCommandCallback callback,
                         Handle<Object> owner = nullptr);
    /// True for any word while the console is taken over.
    bool HasCommand(const std::string& command) const;
    /// The callback's result, or "Command not found".
    std::string ExecuteCommand(const std::string& command, const std::vector<std::string>& args);
    /// Empty when nothing has taken the console over.
    std::string ExecuteTakeOverCommand(const std::string& rawCommand);

    /// The prompt becomes the name followed by "> ".
    void TakeOver(const std::string& name, RawCommandCallback callback, Handle<Object> owner = nullptr);
    void GiveBack();
    bool IsTakeOver() const;

    /// "> " again once a taker that had an owner is gone.
    const std::string& Prompt() const;
    void SetPrompt(std::string prompt) { _prompt = std::move(prompt); }

private:
    template <class Callback>
    struct Held {
        Callback callback;
        Handle<Object> owner;
        bool owned = false;

        bool IsAlive() const { return callback && (!owned || owner); }
    };

    std::map<std::string, Held<ConsoleCommandCallback>, std::less<>> _repository;
    Held<RawCommandCallback> _takeoverCommand;
    std::string _prompt = "> ";
};

}  // namespace gamehost
