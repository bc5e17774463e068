#include "base/Process.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/ScopeExit.h"

namespace gamehost {
namespace {

std::vector<char*> NullTerminated(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& additions) {
    std::vector<std::string> variables;
    for (char** at = environ; *at; ++at) {
        const std::string variable = *at;
        if (!additions.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
    }
    for (const auto& [name, value] : additions) variables.push_back(Format("{0}={1}", name, value));
    return variables;
}

/// A file in memory rather than a pipe, so that a child never blocks on a parent that is not reading.
int CaptureInto(posix_spawn_file_actions_t& actions, int stream) {
    const int capture = memfd_create("capture", MFD_CLOEXEC);
    fcntl(capture, F_SETFL, O_APPEND);
    posix_spawn_file_actions_adddup2(&actions, capture, stream);
    return capture;
}

std::string ReadCapture(int capture) {
    std::string text;
    char buffer[16384];
    for (ssize_t count = 0; (count = pread(capture, buffer, sizeof buffer, std::ssize(text))) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

}  // namespace

Result<Process> Process::Start(const std::vector<std::string>& arguments, const Options& options) {
    if (arguments.empty()) return Fail("no program to start");

    Process process;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit release([&] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (options.capture) {
        process.m_output = CaptureInto(actions, STDOUT_FILENO);
        process.m_errors = CaptureInto(actions, STDERR_FILENO);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!options.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.folder.c_str());

    const auto environment = EnvironmentWith(options.environment);
    const int error = posix_spawnp(&process.m_id, arguments[0].c_str(), &actions, nullptr,
                                   NullTerminated(arguments).data(), NullTerminated(environment).data());
    if (error == 0) return process;
    process.m_id = 0;
    return Fail("{0}: {1}", arguments[0], std::generic_category().message(error));
}

Process::Process(Process&& other) noexcept
    : m_id(std::exchange(other.m_id, 0)),
      m_status(other.m_status),
      m_output(std::exchange(other.m_output, -1)),
      m_errors(std::exchange(other.m_errors, -1)) {}

Process::~Process() {
    Signal(SIGKILL);
    Reap(0);
    if (m_output >= 0) close(m_output);
    if (m_errors >= 0) close(m_errors);
}

void Process::Signal(int signal) {
    if (m_id > 0 && !m_status) kill(m_id, signal);
}

void Process::Detach() {
    if (m_id > 0 && !Poll()) std::thread([id = m_id] { waitpid(id, nullptr, 0); }).detach();
    m_id = 0;
}

int Process::Wait() {
    return Reap(0).value_or(-1);
}

std::optional<int> Process::Poll() {
    return Reap(WNOHANG);
}

std::optional<int> Process::Reap(int flags) {
    int status = 0;
    if (m_id > 0 && !m_status && TEMP_FAILURE_RETRY(waitpid(m_id, &status, flags)) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_status;
}

std::string Process::Output() const {
    return ReadCapture(m_output);
}

std::string Process::Errors() const {
    return ReadCapture(m_errors);
}

}  // namespace gamehost
