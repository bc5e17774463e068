#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "base/Result.h"

namespace gamehost {

/// A child program, started from an argument vector and never through a shell.
class Process {
public:
    struct Options {
        /// The working folder; ours when empty.
        std::filesystem::path folder;
        /// Added to our environment.
        std::map<std::string, std::string> environment;
        /// Whether `Output` and `Errors` collect what the child writes; otherwise it writes where we do.
        bool capture = true;
    };

    /// Looks `arguments[0]` up in PATH. The child's standard input is empty.
    static Result<Process> Start(const std::vector<std::string>& arguments, const Options& options);
    static Result<Process> Start(const std::vector<std::string>& arguments) { return Start(arguments, {}); }

    Process(Process&& other) noexcept;
    Process& operator=(Process&&) = delete;
    /// Kills a child that still runs and was not detached.
    ~Process();

    pid_t Id() const { return m_id; }
    void Signal(int signal);
    /// Lets the child outlive this object.
    void Detach();

    /// The exit status, 128 + the signal for a killed child.
    int Wait();
    /// As `Wait`, but nothing while the child still runs.
    std::optional<int> Poll();

    /// What the child has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    Process() = default;
    std::optional<int> Reap(int flags);

    pid_t m_id = 0;
    std::optional<int> m_status;
    int m_output = -1;
    int m_errors = -1;
};

}  // namespace gamehost
