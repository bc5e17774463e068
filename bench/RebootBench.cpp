/*
 * Measures what full reboots leave behind: a script reboots its game until the 105th boot and
 * prints three figures of its process on the way. Each call of `Growth` runs that game afresh and
 * subtracts one column of the first printed line from the same column of the second.
 */
#include "Bench.h"
#include "base/Text.h"
#include "support/TestGame.h"

namespace gamehost::bench {
namespace {

/// Prints its resident KiB, threads and descriptors at the 5th and the 105th boot.
constexpr std::string_view kScript = R"lua(
    local Game = Client.Game
    local boot = tonumber(Game.GetConfig "boots" or 0) + 1
    Game.SetConfig("boots", tostring(boot))
    function Main()
        if boot % 100 == 5 then
            local file = io.open "/proc/self/status"
            local status = file:read "*a"
            file:close()
            local descriptors = Stdlib.IO.Directory.GetFiles("/proc/self/fd").Length
            print(status:match "VmRSS:%s*(%d+)", status:match "Threads:%s*(%d+)", descriptors)
        end
        if boot < 105 then Game.ResetGame() else Engine.Application.Quit() end
    end)lua";

// `Column` counts the values of a printed line, which `print` parts with tabs. `Unit` divides the
// gain: 2,048 KiB more with a `Unit` of 1024 gives 2 MiB.
template <int Column, int Unit = 1>
double Growth() {
    const test::Outcome outcome = test::TestGame().Write("Lua/Boot.lua", kScript).Run();
    const auto lines = Split(outcome.output, '\n');
    // A game that ends before its second line throws here, so it can't pass for one without
    // growth.
    const auto figure = [&](int line) {
        return ParseNumber<double>(Split(lines.at(line), '\t').at(Column)).value();
    };
    return (figure(1) - figure(0)) / Unit;
}

const Count memory("Reboots: MiB gained over 100 full reboots", 4, Growth<0, 1024>);
const Count threads("Reboots: threads gained", 0, Growth<1>);
const Count descriptors("Reboots: descriptors gained", 0, Growth<2>);

}  // namespace
}  // namespace gamehost::bench
