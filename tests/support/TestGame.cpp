/*
 * Prepares a game's content in a temporary folder, starts the real program on it and collects its
 * status, output and log.
 */
#include "support/TestGame.h"

#include <ostream>
#include <thread>

#include "base/Stopwatch.h"
#include "base/Text.h"

namespace gamehost::test {

// Waits for the end first, so the texts are read from a finished process.
Outcome Outcome::Of(Process& process) {
    const int status = process.Wait();
    return {status, process.Output(), process.Errors()};
}

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
    return stream << "\n--- log\n"
                  << outcome.log << "--- output\n"
                  << outcome.output << "--- status " << outcome.status;
}

Outcome RunProgram(std::vector<std::string> arguments, const Process::Options& options) {
    arguments.insert(arguments.begin(), ProgramPath());
    Process process = *Process::Start(arguments, options);
    return Outcome::Of(process);
}

bool WaitForOutput(Process& process, std::string_view text) {
    Stopwatch waited;
    for (waited.Start(); waited.Elapsed() < std::chrono::seconds(60);) {
        // Asked before the search, so that text written just before the exit is still found. The
        // search precedes the check of `ended` for the same reason.
        const bool ended = process.Poll().has_value();
        if (process.Output().find(text) != std::string::npos) return true;
        if (ended) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

TestGame::TestGame() {
    for (const char* helper : {"Scenario.lua", "Stage.lua"})
        Write(fs::path("Lua") / helper, *ReadText(SourcePath("tests/support") / helper));
}

// For "menu.scenario" the files come from "tests/menu.content" and the script from
// "tests/menu.scenario.lua". The script is written last, so it wins over a "Lua/Boot.lua" among
// the files.
TestGame& TestGame::UseScenario(std::string_view name) {
    const fs::path files = SourcePath(Format("tests/{0}.content", Replace(name, ".scenario", "")));
    if (FolderExists(files))
        fs::copy(files, Content(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return Write("Lua/Boot.lua", *ReadText(SourcePath(Format("tests/{0}.lua", name))));
}

TestGame& TestGame::Write(const fs::path& relative, std::string_view content) {
    ReplaceFile(Content() / relative, content).OrThrow();
    return *this;
}

Process TestGame::Start(const std::vector<std::string>& options) const {
    std::vector<std::string> arguments = {ProgramPath(), "run",  Content(), "--headless",
                                          "--data",      Data(), "--step",  "0.02"};
    // Looked up at each start, so a "device.json" written after construction counts too.
    if (const fs::path device = Content() / "device.json"; FileExists(device))
        arguments.insert(arguments.end(), {"--device", device});
    arguments.insert(arguments.end(), options.begin(), options.end());
    return *Process::Start(arguments, {.environment = environment});
}

Outcome TestGame::Run(const std::vector<std::string>& options) const {
    // `environment` is passed along by Start, so it has to be filled in before.
    Process process = Start(options);
    return Outcome::Of(process);
}

}  // namespace gamehost::test
