/*
 * Turns the argument list into one of two commands and runs it. RunCommandLine first cuts off what
 * follows "--", then lets CLI11 fill a RunCommand or a PackCommand through the options that
 * DescribeRun and DescribePack tie to their fields. Parsing only stores values; the work starts
 * afterwards in Execute of the chosen command. Bad arguments and a failed command both end in
 * Refuse, which prints one line to standard error and gives status 2.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "app/PackCommand.h"
#include "app/RunCommand.h"
#include "base/Text.h"
#include "engine/core/Screen.h"

namespace gamehost {
namespace {

constexpr int kBadUsage = 2;

int Refuse(std::string_view reason) {
    std::cerr << "gamehost: " << reason << '\n';
    return kBadUsage;
}

// A side that is no number becomes 0 and so fails the test for at least 1. The count of parts
// needs its own test: "720" splits into one part that is both front and back, which would
// otherwise pass as 720 by 720.
void ParseSize(std::string_view text, RunCommand& run) {
    const auto sides = Split(text, 'x');
    run.width = ParseNumber<int>(sides.front()).value_or(0);
    run.height = ParseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(run.width, run.height) < 1 ||
        std::max(run.width, run.height) > Screen::kMaxSide)
        throw CLI::ValidationError("--size", Format("expected WxH with sides from 1 to {0}", Screen::kMaxSide));
}

void ParseStep(std::string_view text, RunCommand& run) {
    run.step = ParseNumber<float>(text);
    if (!run.step || *run.step <= 0 || *run.step > 60)
        throw CLI::ValidationError("--step", "expected seconds, above 0 and at most 60");
}

// CLI11 keeps references to the fields and the callbacks keep one to `run`, so the command must
// outlive the parse. A field whose option is not given keeps the default from its declaration.
CLI::App* DescribeRun(CLI::App& app, RunCommand& run) {
    CLI::App* command = app.add_subcommand("run", "Run a game");
    command->footer("Arguments after -- reach the scripts as Engine.Application.Arguments.");
    command->add_option("GAME", run.game, "A content folder, or the folder \"app\" of a packed game")
        ->required()
        ->type_name("");
    command->add_flag("--headless", run.headless,
                      "No window and no sound card (also chosen when there is no display)");
    command
        ->add_option("--data", run.dataFolder,
                     "Persistent data folder (default: the game's own, under XDG_DATA_HOME)")
        ->option_text("DIR");
    command
        ->add_option_function<std::string>(
            "--size", [&](const auto& text) { ParseSize(text, run); }, "Screen size (default: 720x1280)")
        ->option_text("WxH");
    command
        ->add_option_function<std::string>(
            "--step", [&](const auto& text) { ParseStep(text, run); },
            "Fixed frame time and random seed; frames run as fast as they can")
        ->option_text("SECONDS");
    command
        ->add_option("--frames", run.frames,
                     "Quit N frames after Main, however long the boot and its update take (at most 5 minutes)")
        ->check(CLI::Range(1, INT_MAX))
        ->option_text("N");
    command->add_option("--screenshot", run.screenshotFile, "Write the last frame as PNG")->option_text("FILE");
    command->add_option("--device", run.deviceFile, "JSON description of the simulated phone")
        ->option_text("FILE");
    command->add_option("--scene", run.scene, "Also load a content or tool scene once the main scene stands")
        ->option_text("NAME");
    command->add_flag("--strict", run.strict, "Any line logged at error level makes the exit status 1");
    return command;
}

CLI::App* DescribePack(CLI::App& app, PackCommand& pack) {
    CLI::App* command = app.add_subcommand("pack", "Check a game's content and pack it for shipping");
    command->add_option("CONTENT", pack.content, "A content folder")->required()->type_name("");
    command->add_option("OUT", pack.out, "The folder to write into")->required()->type_name("");
    return command;
}

}  // namespace

int RunCommandLine(std::vector<std::string> arguments) {
    RunCommand run;
    // Only the first "--" divides: "run game -- a -- b" leaves "run game" to CLI11 and gives "a --
    // b" to the scripts. The copy comes before the erase, which destroys those strings.
    if (const auto dashes = std::ranges::find(arguments, "--"); dashes != arguments.end()) {
        run.scriptArguments.assign(dashes + 1, arguments.end());
        arguments.erase(dashes, arguments.end());
    }

    CLI::App app("The native host of an online game written in Lua.", "gamehost");
    app.set_version_flag("--version", "gamehost " GAMEHOST_VERSION);
    app.require_subcommand(1);
    DescribeRun(app, run);
    PackCommand pack;
    const CLI::App* packing = DescribePack(app, pack);
    try {
        // CLI11 takes a vector of arguments from its back, so the first argument has to stand
        // last.
        std::ranges::reverse(arguments);
        app.parse(arguments);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, with exit code 0; `exit` then prints the
        // text that was asked for. Its other codes all become 2 here.
        return error.get_exit_code() == 0 ? app.exit(error) : Refuse(Format("{0} (see gamehost --help)", error));
    }

    // Exactly one subcommand is required, so if it was not "pack" it was "run".
    const Result<int> status = packing->parsed() ? pack.Execute() : run.Execute();
    return status ? *status : Refuse(status.Reason());
}

}  // namespace gamehost
