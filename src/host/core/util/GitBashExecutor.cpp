/*
 * Runs a command through bash and records how it went. Both the direct and the background way pass
 * through Execute, which waits for the process and returns an Outcome, and then Conclude, which
 * fills the public members and judges the result. Execute is const and leaves those members alone,
 * so in a background run they are written only once the command is over.
 */
#include "host/core/util/GitBashExecutor.h"

#include "base/Files.h"
#include "base/Process.h"
#include "engine/core/EngineLog.h"
#include "engine/core/MainThread.h"

namespace gamehost {
namespace {

std::string FindShell() {
    for (const char* shell : {"/bin/bash", "/usr/bin/bash"})
        if (FileExists(shell)) return shell;
    EngineLog::Error("bash is not in its usual place: add it to the environment's PATH");
    return "bash";
}

fs::path ProjectFolder() {
    const std::string current = fs::current_path();
    // From "/work/client" commands run in "/work".
    if (!current.ends_with("client") && current.find("client_new") == std::string::npos)
        throw Error("{0} is not a checkout of the client", current);
    return fs::path(current).parent_path();
}

}  // namespace

struct Util::GitBashExecutor::Outcome {
    // Stays at -1 when the process could not be started, so Conclude sees a failure even without
    // an error text.
    int status = -1;
    std::string output;
    std::string errors;
};

bool Util::GitBashExecutor::DirectlyRun(const std::string& command, const fs::path& folder) {
    return GitBashExecutor(folder).Run(command);
}

std::shared_ptr<AsyncOperation> Util::GitBashExecutor::DirectlyRunAsync(const std::string& command,
                                                                        const fs::path& folder) {
    return std::make_shared<GitBashExecutor>(folder)->RunAsync(command);
}

Util::GitBashExecutor::GitBashExecutor(const fs::path& folder)
    : m_shell(FindShell()), m_folder(folder.empty() ? ProjectFolder() : folder) {}

bool Util::GitBashExecutor::Run(const std::string& command) {
    // Conclude gives a reason only for a failure, so no reason means success.
    return !Conclude(Execute(command));
}

std::shared_ptr<AsyncOperation> Util::GitBashExecutor::RunAsync(const std::string& command) {
    Finished = false;
    // Both functions hold this pointer, so the executor outlives a caller that drops it, as
    // DirectlyRunAsync does at once. Without a shared owner, shared_from_this throws.
    const auto self = shared_from_this();
    const auto outcome = std::make_shared<Outcome>();
    auto operation = std::make_shared<AsyncOperation>();
    MainThread::RunInBackground([=] { *outcome = self->Execute(command); },
                                [=] { operation->Finish(self->Conclude(std::move(*outcome))); });
    return operation;
}

Util::GitBashExecutor::Outcome Util::GitBashExecutor::Execute(const std::string& command) const {
    // The "--" ends bash's own options, so a command that begins with a dash is still taken as the
    // command.
    auto process = Process::Start({m_shell, "-c", "--", command}, {.folder = m_folder});
    if (!process) return {.errors = process.Reason()};
    return {process->Wait(), process->Output(), process->Errors()};
}

OptionalText Util::GitBashExecutor::Conclude(Outcome outcome) {
    Output = std::move(outcome.output);
    Error = std::move(outcome.errors);
    Finished = true;
    // Text on standard error fails the run even with status 0, and it then serves as the reason in
    // place of the status.
    if (outcome.status == 0 && Error.empty()) return std::nullopt;

    std::string reason = Error.empty() ? Format("the command ended with status {0}", outcome.status) : Error;
    EngineLog::Error(reason);
    return reason;
}

}  // namespace gamehost
