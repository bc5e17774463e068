/*
 * Times whole processes from start to exit: a packed game that quits in `Main`, with and without a
 * fixed step, and an empty program as the floor. `StartGame` packs the game and runs it once
 * untimed, then hands the same command to `Repeat`.
 */
#include "Bench.h"
#include "support/TestGame.h"

namespace gamehost::bench {
namespace {

void Repeat(benchmark::State& timing, const std::vector<std::string>& command) {
    for (auto _ : timing)
        if (Process::Start(command)->Wait() != 0) timing.SkipWithError("the program failed");
}

/// An installed game that has been started before, with the options given.
void StartGame(benchmark::State& timing, const std::vector<std::string>& options) {
    // Both folders must last until `Repeat` returns, since each timed process uses them.
    const test::TempFolder out;
    test::TestGame game;
    game.Write("Lua/Boot.lua", "function Main() Engine.Application.Quit(0) end");
    std::vector<std::string> run = {"run", out / "app", "--headless", "--data", game.Data()};
    run.insert(run.end(), options.begin(), options.end());
    // Packing comes first, as the run starts the packed copy; if either fails, the timed loop is
    // skipped.
    if (!test::RunProgram({"pack", game.Content(), out.Path()}) || !test::RunProgram(run))
        timing.SkipWithError("the game does not start");

    std::vector<std::string> command = {test::ProgramPath()};
    command.insert(command.end(), run.begin(), run.end());
    Repeat(timing, command);
}

void StartStepped(benchmark::State& timing) {
    StartGame(timing, {"--step", "0.02"});
}

void StartPaced(benchmark::State& timing) {
    StartGame(timing, {});
}

void StartEmptyProgram(benchmark::State& timing) {
    // The empty program is expected beside the real one.
    Repeat(timing, {test::ProgramPath().replace_filename("empty_program")});
}

const Ratio startUp("Start-up: packed game to Main and out / empty program", 3, StartStepped, StartEmptyProgram);
const Ratio paced("Start-up: to Main and out, without --step / with it", 1.5, StartPaced, StartStepped);

}  // namespace
}  // namespace gamehost::bench
