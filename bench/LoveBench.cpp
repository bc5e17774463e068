#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <memory>

#include <unistd.h>

#include "Bench.h"
#include "base/Text.h"
#include "support/TestGame.h"

// Each row is a pair of games of the same work, ours and one for LÖVE, the framework that a Lua game developer
// would pick instead. Both run at 720 x 1280 with a fixed step of 0.02 s, LÖVE's loop without its sleep, and the
// games time themselves over frames 75 to 225. The programs take turns, round after round, and each figure is a
// median.

namespace gamehost::bench {
namespace {

constexpr int kStartRounds = 9;
constexpr int kFrameRounds = 5;

/// The monotonic clock, the frames that are timed, and what is printed at their end, the same in both games.
constexpr std::string_view kTiming = R"(
local ffi = require "ffi"
ffi.cdef "typedef struct { long seconds, nanoseconds; } BenchClock; int clock_gettime(int, BenchClock*);"
local clock = ffi.new "BenchClock"
local function Now()
    ffi.C.clock_gettime(1, clock)
    return tonumber(clock.seconds) + tonumber(clock.nanoseconds) * 1e-9
end

local frame, firstTimed = 0, nil
-- Counts a frame at its start, and tells when the last timed one has ended.
local function Timed()
    frame = frame + 1
    if frame == 75 then firstTimed = Now() end
    if frame < 225 then return false end
    print(("seconds a frame %.9f"):format((Now() - firstTimed) / 150))
    return true
end
)";

/// `Setup()` makes what the frames show and gives what changes it for a frame.
constexpr std::string_view kOurGame = R"(
function Main()
    Loading.SetActive(false)
    local work = Setup()
    UpdateBeat:Add(function()
        if Timed() then return Engine.Application.Quit(0) end
        work(frame)
    end)
end
)";

/// `Setup()` gives what changes a frame and what draws it.
constexpr std::string_view kLoveGame = R"(
function love.run()
    local update, draw = Setup()
    return function()
        love.event.pump()
        for name in love.event.poll() do
            if name == "quit" then return 0 end
        end
        if Timed() then return 0 end
        update(frame)
        love.graphics.origin()
        love.graphics.clear(0, 0, 0)
        draw()
        love.graphics.present()
    end
end
)";

/// Ours draws nothing headless, and so LÖVE's sound is left out too.
constexpr std::string_view kLoveSettings = R"(
function love.conf(t)
    t.window.width, t.window.height, t.window.vsync = 720, 1280, 0
    t.modules.audio, t.modules.sound = false, false
end
)";

/// Each a start-up that quits in its first frame.
constexpr std::string_view kOurStart = R"(
function Main()
    UpdateBeat:Add(function() Engine.Application.Quit(0) end)
end
)";
constexpr std::string_view kLoveStart = R"(
function love.run()
    return function()
        love.event.pump()
        love.graphics.origin()
        love.graphics.clear(0, 0, 0)
        love.graphics.present()
        return 0
    end
end
)";

struct Work {
    std::string_view ours;
    std::string_view love;
};

constexpr Work kEmpty = {
    .ours = "function Setup() return function() end end",
    .love = "function Setup() return function() end, function() end end",
};

/// 10,000 sprites of an 8-pixel square, in rows of 100 from a corner, each a pixel aside every other frame.
constexpr Work kSprites = {
    .ours = R"(
function Setup()
    local camera = Engine.Camera.Main
    camera.OrthographicSize = 640
    camera.Transform.Position = Engine.Vector3.New(360, 640, -10)
    local texture = Engine.Texture.New(8, 8)
    texture:Fill(Engine.Color.New(0.8, 0.6, 0.4, 0.9))
    local sprite = Engine.Sprite.New(texture, nil, Engine.Vector2.New(0, 0), 1)
    local transforms = {}
    for i = 1, 10000 do
        local renderer = Engine.SceneObject.New("Sprite"):AddComponent(Engine.SpriteRenderer)
        renderer.Sprite = sprite
        transforms[i] = renderer.Transform
    end
    local V3, floor = Engine.Vector3.New, math.floor
    return function(frame)
        local shift = frame % 2
        for i = 1, #transforms do
            local place = i - 1
            transforms[i].LocalPosition = V3(place % 100 * 7 + shift, floor(place / 100) * 12, 0)
        end
    end
end
)",
    .love = R"(
function Setup()
    local picture = love.image.newImageData(8, 8)
    picture:mapPixel(function() return 0.8, 0.6, 0.4, 0.9 end)
    local batch = love.graphics.newSpriteBatch(love.graphics.newImage(picture), 10000, "stream")
    for i = 1, 10000 do batch:add(0, 0) end
    local floor = math.floor
    return function(frame)
        local shift = frame % 2
        for i = 1, 10000 do
            local place = i - 1
            batch:set(i, place % 100 * 7 + shift, floor(place / 100) * 12)
        end
    end, function() love.graphics.draw(batch) end
end
)",
};

/// 1,000 labels in ten columns, in the default font at 12 pixels, each saying its number and the frame's.
constexpr Work kLabels = {
    .ours = R"(
function Setup()
    local canvas, V2, floor = Client.Game.MainCanvas.Transform, Engine.Vector2.New, math.floor
    local labels = {}
    for i = 1, 1000 do
        local place = i - 1
        local label = Engine.SceneObject.New("Label", canvas):AddComponent(Engine.UI.Text)
        label.FontSize = 12
        label.RectTransform.SizeDelta = V2(70, 14)
        label.RectTransform.AnchoredPosition = V2(place % 10 * 72 - 325, floor(place / 10) * 12 - 633)
        labels[i] = label
    end
    return function(frame)
        for i = 1, #labels do labels[i].Text = "#" .. i .. ": " .. frame end
    end
end
)",
    .love = R"(
function Setup()
    love.graphics.setNewFont(12)
    local texts, floor = {}, math.floor
    return function(frame)
        for i = 1, 1000 do texts[i] = "#" .. i .. ": " .. frame end
    end, function()
        for i = 1, 1000 do
            local place = i - 1
            love.graphics.print(texts[i], place % 10 * 72, floor(place / 10) * 12)
        end
    end
end
)",
};

std::optional<fs::path> FindLove() {
    for (const std::string_view folder : Split(std::getenv("PATH") ? std::getenv("PATH") : "", ':')) {
        const fs::path program = fs::path(folder) / "love";
        if (!folder.empty() && access(program.c_str(), X_OK) == 0) return program;
    }
    return std::nullopt;
}

/// A display under Xvfb that both programs share, for as long as it lives, with Mesa's software renderer.
class Display {
public:
    Display()
        : m_server(*Process::Start(
              {"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1400x24"})) {
        if (!test::WaitForOutput(m_server, "\n"))
            throw Error(Format("Xvfb did not start: {0}", m_server.Errors()));
        // Apart from the desktop of whoever runs the bench, and from any message bus.
        environment = {{"DISPLAY", Format(":{0}", Trim(m_server.Output()))},
                       {"WAYLAND_DISPLAY", "/nowhere"},
                       {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                       {"LIBGL_ALWAYS_SOFTWARE", "1"},
                       {"GALLIUM_DRIVER", "llvmpipe"}};
    }
    Display(const Display&) = delete;
    ~Display() { m_server.Signal(SIGTERM), m_server.Wait(); }

    std::map<std::string, std::string> environment;

private:
    Process m_server;
};

/// Where both programs run: under a display of its own, or headless (LÖVE on SDL's offscreen driver).
struct Place {
    bool windowed;
    std::map<std::string, std::string> environment;

    static Place Headless() {
        return {
            false,
            {{"SDL_VIDEODRIVER", "offscreen"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}, {"GALLIUM_DRIVER", "llvmpipe"}}};
    }
    static Place On(const Display& display) { return {true, display.environment}; }
};

/// A game of either program, written out once and started as often as asked.
class Game {
public:
    /// Ours, packed and started once before, as an installed game would be.
    static Game Ours(std::string_view boot, const Place& place) {
        Game game(place);
        test::TestGame content;
        content.Write("Lua/Boot.lua", boot);
        game.m_command = {test::ProgramPath(),
                          "run",
                          *game.m_folder / "app",
                          "--data",
                          *game.m_folder / "data",
                          "--step",
                          "0.02",
                          "--size",
                          "720x1280"};
        if (!place.windowed) game.m_command.emplace_back("--headless");
        if (!test::RunProgram({"pack", content.Content(), game.m_folder->Path()}))
            throw Error("the game does not pack");
        game.Run();
        return game;
    }

    static Game Love(const fs::path& love, std::string_view main, const Place& place) {
        Game game(place);
        if (!ReplaceFile(*game.m_folder / "main.lua", main) ||
            !ReplaceFile(*game.m_folder / "conf.lua", kLoveSettings))
            throw Error("cannot write LÖVE's game");
        game.m_command = {love, game.m_folder->Path()};
        game.Run();
        return game;
    }

    /// Seconds from its start to its end.
    double Run() const {
        const auto start = std::chrono::steady_clock::now();
        Process run = *Process::Start(m_command, {.environment = m_environment});
        if (run.Wait() != 0) throw Error(Format("{0} failed:\n{1}", m_command[0], run.Errors()));
        m_output = run.Output();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    /// The seconds a frame that it timed itself.
    double SecondsAFrame() const {
        Run();
        const auto at = m_output.rfind("seconds a frame ");
        if (at == std::string::npos) throw Error(Format("{0} timed no frames:\n{1}", m_command[0], m_output));
        return std::stod(m_output.substr(at + 16));
    }

private:
    explicit Game(const Place& place) : m_environment(place.environment) {}

    std::unique_ptr<test::TempFolder> m_folder = std::make_unique<test::TempFolder>();
    std::vector<std::string> m_command;
    std::map<std::string, std::string> m_environment;
    mutable std::string m_output;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Milliseconds(double seconds) {
    return Format("{0} ms", std::round(seconds * 1e5) / 100);
}

std::optional<Measured> StartUp(bool windowed) {
    const auto love = FindLove();
    if (!love) return std::nullopt;
    const std::optional<Display> display = windowed ? std::make_optional<Display>() : std::nullopt;
    const Place place = windowed ? Place::On(*display) : Place::Headless();
    const Game ours = Game::Ours(kOurStart, place);
    const Game theirs = Game::Love(*love, kLoveStart, place);
    std::vector<double> ourTimes;
    std::vector<double> theirTimes;
    for (int round = 0; round < kStartRounds; ++round) {
        ourTimes.push_back(ours.Run());
        theirTimes.push_back(theirs.Run());
    }
    const double a = Median(ourTimes);
    const double b = Median(theirTimes);
    return Measured{a / b, Format("{0} / {1}", Milliseconds(a), Milliseconds(b))};
}

/// A frame of `work` beyond each program's own empty frame, windowed; for the empty frame itself, the whole frame.
std::optional<Measured> Frames(const Work& work) {
    const auto love = FindLove();
    if (!love) return std::nullopt;
    const Display display;
    const Place place = Place::On(display);
    const auto ours = [&](const Work& of) {
        return Game::Ours(Format("{0}{1}{2}", kTiming, of.ours, kOurGame), place);
    };
    const auto theirs = [&](const Work& of) {
        return Game::Love(*love, Format("{0}{1}{2}", kTiming, of.love, kLoveGame), place);
    };
    const bool empty = &work == &kEmpty;
    const Game ourEmpty = ours(kEmpty);
    const Game theirEmpty = theirs(kEmpty);
    const std::optional<Game> ourWork = empty ? std::nullopt : std::make_optional(ours(work));
    const std::optional<Game> theirWork = empty ? std::nullopt : std::make_optional(theirs(work));

    std::vector<double> ourEmpties, theirEmpties, ourBeyond, theirBeyond;
    for (int round = 0; round < kFrameRounds; ++round) {
        ourEmpties.push_back(ourEmpty.SecondsAFrame());
        if (ourWork) ourBeyond.push_back(ourWork->SecondsAFrame() - ourEmpties.back());
        theirEmpties.push_back(theirEmpty.SecondsAFrame());
        if (theirWork) theirBeyond.push_back(theirWork->SecondsAFrame() - theirEmpties.back());
    }
    if (empty) {
        const double a = Median(ourEmpties);
        const double b = Median(theirEmpties);
        return Measured{a / b, Format("{0} / {1}", Milliseconds(a), Milliseconds(b))};
    }
    const double a = Median(ourBeyond);
    const double b = Median(theirBeyond);
    return Measured{a / b, Format("{0} / {1} beyond {2} / {3}", Milliseconds(a), Milliseconds(b),
                                  Milliseconds(Median(ourEmpties)), Milliseconds(Median(theirEmpties)))};
}

const Peered headless("Start-up: to the first frame and out, headless / LÖVE offscreen", 0.4, "love",
                      [] { return StartUp(false); });
const Peered windowed("Start-up: to the first frame and out, windowed / LÖVE", 1.2, "love",
                      [] { return StartUp(true); });
const Peered emptyFrame("Empty frame: windowed, 720 x 1280 / LÖVE", 1.5, "love", [] { return Frames(kEmpty); });
const Peered sprites("Sprites: 10,000 moved from Lua, beyond the empty frame / a LÖVE SpriteBatch", 1, "love",
                     [] { return Frames(kSprites); });
const Peered labels("Text: 1,000 labels changed each frame, beyond the empty frame / LÖVE's print", 1, "love",
                    [] { return Frames(kLabels); });

}  // namespace
}  // namespace gamehost::bench
