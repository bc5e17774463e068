#include "BareQuads.h"
#include "Bench.h"
#include "engine/scene/SceneObject.h"
#include "host/tools/console/ConsoleGUI.h"
#include "host/tools/console/ConsoleLog.h"

namespace gamehost::bench {
namespace {

/// The console stays open; each measure gives its log `lines` lines of its own.
void OpenConsoleOver(int lines) {
    static bool opened = false;
    if (!std::exchange(opened, true)) SceneObject::New("Console")->AddComponent<ConsoleGUI>();
    std::string& log = ConsoleLog::Instance().log;
    log.clear();
    for (int line = 0; line < lines; ++line) log += "lua> print(\"the quick brown fox\", 42, 0.5, true)\n";
    // Settled at the end of the log, which the view holds.
    for (int frame = 0; frame < 3; ++frame) DrawFrame();
}

void DrawOverLongLog(benchmark::State& state) {
    OpenConsoleOver(10'000);
    for (auto _ : state) DrawFrame();
}

void DrawOverShortLog(benchmark::State& state) {
    OpenConsoleOver(10);
    for (auto _ : state) DrawFrame();
}

const Ratio console("Console: open over a 10,000-line log / over a 10-line one", 1.25, DrawOverLongLog,
                    DrawOverShortLog);

}  // namespace
}  // namespace gamehost::bench
