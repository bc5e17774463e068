#pragma once

#include <filesystem>

#include "engine/scene/AsyncOperation.h"
#include "host/core/Util.h"

namespace gamehost {

/// Runs shell commands for development tools on a desktop; scripts cannot reach it. The command is the shell's one
/// argument, as it stands. A run fails, with a logged error, when the shell exits with another status than 0 or
/// writes to standard error. Main thread only.
class Util::GitBashExecutor : public std::enable_shared_from_this<GitBashExecutor> {
public:
    static bool DirectlyRun(const std::string& command, const std::filesystem::path& folder = {});
    static std::shared_ptr<AsyncOperation> DirectlyRunAsync(const std::string& command,
                                                            const std::filesystem::path& folder = {});

    /// Without a folder, commands run in the parent of the current one; that throws unless the current one is a
    /// checkout of the client.
    explicit GitBashExecutor(const std::filesystem::path& folder = {});

    bool Run(const std::string& command);
    /// The executor must be held by a shared pointer.
    std::shared_ptr<AsyncOperation> RunAsync(const std::string& command);

    // Of the last run.
    std::string Output;
    std::string Error;
    bool Finished = false;

private:
    struct Outcome;

    Outcome Execute(const std::string& command) const;
    /// Gives the reason of a failure.
    OptionalText Conclude(Outcome outcome);

    const std::string m_shell;
    const std::filesystem::path m_folder;
};

}  // namespace gamehost
