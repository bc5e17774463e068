#include "Bench.h"
#include "support/TestGame.h"

namespace gamehost::bench {
namespace {

void Repeat(benchmark::State& timing, const std::vector<std::string>& command) {
    for (auto _ : timing)
        if (Process::Start(command)->Wait() != 0) timing.SkipWithError("the program failed");
}

/// An installed game that has been started before.
void StartGame(benchmark::State& timing) {
    const test::TempFolder out;
    test::TestGame game;
    game.Write("Lua/Boot.lua", "function Main() Engine.Application.Quit(0) end");
    const std::vector<std::string> run = {"run",  out / "app", "--headless", "--step",
                                          "0.02", "--data",    game.Data()};
    if (!test::RunProgram({"pack", game.Content(), out.Path()}) || !test::RunProgram(run))
        timing.SkipWithError("the game does not start");

    std::vector<std::string> command = {test::ProgramPath()};
    command.insert(command.end(), run.begin(), run.end());
    Repeat(timing, command);
}

void StartEmptyProgram(benchmark::State& timing) {
    Repeat(timing, {test::ProgramPath().replace_filename("empty_program")});
}

const Ratio startUp("Start-up: packed game to Main and out / empty program", 3, StartGame, StartEmptyProgram);

}  // namespace
}  // namespace gamehost::bench
