#pragma once

#include <iosfwd>

#include "base/Process.h"
#include "support/Paths.h"

namespace gamehost::test {

/// How a run of the program ended.
struct Outcome {
    int status;
    std::string output;
    /// Standard error, which holds the engine log.
    std::string log;

    static Outcome Of(Process& process);
    /// True for status 0. Assert on it as `EXPECT_TRUE(outcome) << outcome`.
    explicit operator bool() const { return status == 0; }
    friend std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);
};

/// Runs the real program, with these arguments alone, to its end.
Outcome RunProgram(std::vector<std::string> arguments, const Process::Options& options = {});

/// Polls until the child has written `text` to its standard output. False when it ends, or takes too long, first.
bool WaitForOutput(Process& process, std::string_view text);

/// A content folder and a data folder for the real program, both temporary. Its scripts can require "Scenario"
/// and "Stage".
class TestGame {
public:
    TestGame();

    /// The scenario "tests/<name>.lua" becomes "Lua/Boot.lua", over the files of "tests/<name>.content/" if there
    /// are any. A ".scenario" in the name does not count for that folder.
    TestGame& UseScenario(std::string_view name);
    TestGame& Write(const fs::path& relative, std::string_view content);

    fs::path Content() const { return m_folder / "content"; }
    fs::path Data() const { return m_folder / "data"; }

    /// Headless, with 0.02 s a frame and the content's "device.json" if there is one. `options` follow those.
    Process Start(const std::vector<std::string>& options = {}) const;
    Outcome Run(const std::vector<std::string>& options = {}) const;

    std::map<std::string, std::string> environment;

private:
    TempFolder m_folder;
};

}  // namespace gamehost::test
