/*
 * Runs the game program as a process of its own and judges it from outside, by its output, log,
 * exit status and screenshot. The window tests start a virtual X server for themselves, and some
 * send input with xdotool or compare what the server shows with the screenshot. A step waits for a
 * printed answer before the next one begins, as the processes share no clock. The last tests run
 * without a window.
 */
#include <csignal>
#include <ranges>

#include <gmock/gmock.h>

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "engine/render/ImageCodec.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::HasSubstr;

constexpr Color32 kRed{255, 0, 0, 255};

Bitmap ReadPicture(const fs::path& file) {
    return *ImageCodec::Decode(*ReadBytes(file));
}

/// Apart from the desktop of whoever runs the tests. Starting a message bus of its own would also leak memory.
Process::Options OnDisplay(const std::string& display) {
    // A Wayland name that leads nowhere keeps a window from opening on a Wayland desktop in place
    // of the given X display.
    return {.environment = {
                {"DISPLAY", display}, {"WAYLAND_DISPLAY", "/nowhere"}, {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}}};
}

/// A display of its own, for as long as it lives. With a folder, the server keeps what the screen shows in it.
class VirtualDisplay {
public:
    // Told to do so by -displayfd, the server picks a free number itself and writes it to its
    // output once it accepts clients. Waiting for the line end therefore also waits for the
    // server: "7" becomes the display ":7". If no line comes, `options` stays empty and IsUp tells
    // so.
    explicit VirtualDisplay(const fs::path& shownIn = {}) : m_server(*Process::Start(Arguments(shownIn))) {
        if (WaitForOutput(m_server, "\n")) options = OnDisplay(Format(":{0}", Trim(m_server.Output())));
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    // Waiting after the signal makes sure that the server is gone, and writes nothing more, when
    // the object's life ends.
    ~VirtualDisplay() { m_server.Signal(SIGTERM), m_server.Wait(); }

    bool IsUp() const { return !options.environment.empty(); }
    std::string Errors() const { return m_server.Errors(); }

    Process::Options options;

private:
    static std::vector<std::string> Arguments(const fs::path& shownIn) {
        // Without -noreset the server would start over whenever its last client leaves, and each
        // xdotool call is a client that comes and goes. ShownAndShot counts on the screen size
        // given here.
        std::vector<std::string> arguments = {"Xvfb",    "-displayfd", "1",           "-noreset",
                                              "-screen", "0",          "1280x1024x24"};
        if (!shownIn.empty()) arguments.insert(arguments.end(), {"-fbdir", shownIn});
        return arguments;
    }

    Process m_server;
};

/// An area of what the server shows in `folder`, which it keeps as an X window dump of 32-bit pixels.
Bitmap ReadShown(const fs::path& folder, PixelRect area) {
    const Bytes dump = *ReadBytes(folder / "Xvfb_screen0");
    // The header of a dump consists of 32-bit numbers with the highest byte first, whatever the
    // machine's own order.
    const auto word = [&](int index) {
        const std::uint8_t* at = dump.data() + index * 4;
        return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
    };
    // The pixels follow the header, whose length is its first number, and a colour table of 12
    // bytes an entry.
    const std::size_t pixels = word(0) + word(19) * 12;
    const std::size_t rowBytes = word(12);
    Bitmap picture(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // With 1280 pixels of 4 bytes a row takes 5120 bytes, so an area at (460, 192) begins
            // 192 * 5120 + 460 * 4 = 984,880 bytes into the pixels. Blue comes first in each
            // pixel.
            const std::uint8_t* bgr = dump.data() + pixels + (area.y + y) * rowBytes + (area.x + x) * 4;
            // The dump's rows run from the top, a bitmap's from the bottom.
            picture.At(x, area.height - 1 - y) = {bgr[2], bgr[1], bgr[0], 255};
        }
    }
    return picture;
}

TEST(Window, TakesRealClicksKeysAndSizes) {
    const VirtualDisplay screen;
    ASSERT_TRUE(screen.IsUp()) << screen.Errors();
    const Process::Options& display = screen.options;

    TestGame game;
    game.UseScenario("engine/render/Window");
    const fs::path shot = game.Data() / "shot.png";
    Process program = *Process::Start(
        {ProgramPath(), "run", game.Content(), "--data", game.Data(), "--size", "360x640", "--screenshot", shot},
        display);
    // Finds the window by its title, runs the commands on it, where %1 stands for the window
    // found, and waits for the program to print the answer. Commands are split at spaces, so no
    // single argument may contain one.
    const auto play = [&](std::string_view commands, std::string_view answer) {
        std::vector<std::string> arguments = {"xdotool", "search", "--name", "Gamehost"};
        for (const std::string_view word : Split(commands, ' ')) arguments.emplace_back(word);
        EXPECT_EQ(Process::Start(arguments, display)->Wait(), 0) << commands;
        EXPECT_TRUE(WaitForOutput(program, answer)) << answer << program.Output() << program.Errors();
    };

    ASSERT_TRUE(WaitForOutput(program, "size 360 640")) << program.Errors();
    play("windowfocus --sync %1 mousemove --window %1 25 25 click 1", "clicked");
    // Window 0 sends the keys to whatever has the focus, as a keyboard does, and not to the found
    // window directly. That is why the focus is set first.
    play("windowfocus %1 key --window 0 H i Return", "typed Hi");
    play("windowsize %1 400 500", "size 400 500");
    play("windowunmap %1", "paused True");
    play("windowmap %1", "paused False");

    // The screenshot is written as the program ends, so it can be read only after the outcome is
    // known. Row 495 counts from the bottom and lies just below the top edge of the resized
    // window, 500 high.
    program.Signal(SIGTERM);
    const Outcome outcome = Outcome::Of(program);
    ASSERT_TRUE(outcome) << outcome;
    EXPECT_EQ(ReadPicture(shot).At(5, 495).g, 0);
    EXPECT_GT(ReadPicture(shot).At(5, 495).r, 200);
}

/// What a window of the screen's size showed once the scenario printed "drawn", and the screenshot at its end.
struct ShownAndShot {
    // Placeholders until the constructor has read the real pictures. It checks with EXPECT because
    // the ASSERT macros return from their function, which a constructor does not allow.
    Bitmap window{1, 1};
    Bitmap screenshot{1, 1};

    explicit ShownAndShot(std::string_view scenario) {
        // Declared before the display, the folder outlives the server that writes into it.
        const TempFolder shown;
        const VirtualDisplay screen(shown.Path());
        EXPECT_TRUE(screen.IsUp()) << screen.Errors();
        TestGame game;
        game.UseScenario(scenario);
        const fs::path shot = game.Data() / "shot.png";
        Process program = *Process::Start({ProgramPath(), "run", game.Content(), "--data", game.Data(), "--size",
                                           "360x640", "--step", "0.02", "--screenshot", shot},
                                          screen.options);
        EXPECT_TRUE(WaitForOutput(program, "drawn")) << program.Errors();
        // The pointer is drawn into the server's picture; the window lies in the middle of the desktop.
        EXPECT_EQ(Process::Start({"xdotool", "mousemove", "0", "0"}, screen.options)->Wait(), 0);
        // With --sync the search returns only once a window of this title exists.
        EXPECT_EQ(Process::Start({"xdotool", "search", "--sync", "--name", "Gamehost"}, screen.options)->Wait(),
                  0);
        // The middle of the desktop puts the window's corner at (460, 192). This has to happen
        // before the signal, as the window vanishes with the program.
        window = ReadShown(shown.Path(), {(1280 - 360) / 2, (1024 - 640) / 2, 360, 640});
        program.Signal(SIGTERM);
        const Outcome outcome = Outcome::Of(program);
        EXPECT_TRUE(outcome) << outcome;
        screenshot = ReadPicture(shot);
    }

    std::ptrdiff_t Differences() const {
        // Both bitmaps hold their rows from the bottom and are 360 by 640, so the same index means
        // the same place in both.
        const auto differ = [&](int i) { return window.Pixels()[i] != screenshot.Pixels()[i]; };
        return std::ranges::count_if(std::views::iota(0, 360 * 640), differ);
    }
};

TEST(Window, OfTheScreensSizeShowsWhatTheScreenshotShowsThoughACommandBufferGrabsTheScreen) {
    // In the middle, 0.9 * 0.7 * 255 is 160.65, which rounds to 161.
    const ShownAndShot grabbed("engine/render/WindowGrab");
    // 0.9 of red at 0.7 over black.
    EXPECT_EQ(grabbed.screenshot.At(180, 320).r, 161);
    EXPECT_EQ(grabbed.Differences(), 0);
}

TEST(Window, ShowsEachChangeOfALoadingScreenThatIsNotDrawnWhileItStandsStill) {
    const ShownAndShot loading("engine/render/WindowLoading");
    EXPECT_EQ(loading.Differences(), 0);
}

TEST(Window, ShowsTheErrorsOfABootThatFailedAndTheFirstUncaughtOneAfterMain) {
    const VirtualDisplay screen;
    ASSERT_TRUE(screen.IsUp()) << screen.Errors();
    // Hides the loading screen and fails one frame later in a routine, when Main has already
    // returned. Five frames leave time for the error to be drawn.
    constexpr std::string_view kLate = R"(function Main()
        Loading.SetActive(false)
        Engine.Routine.Start(function() Engine.Routine.WaitFrame() error('after main') end)
    end)";
    // Turning `show_errors` off hides the text, but the exit status stays 1.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"function Main() error('no way on') end", "{}", true},
        {kLate, "{}", true},
        {kLate, R"({"show_errors": false})", false},
    };
    for (const auto& [script, settings, shown] : cases) {
        TestGame game;
        game.Write("Lua/Boot.lua", script).Write("game.json", settings);
        const fs::path shot = game.Data() / "shot.png";
        const Outcome outcome = RunProgram({"run", game.Content(), "--data", game.Data(), "--size", "360x640",
                                            "--step", "0.02", "--frames", "5", "--screenshot", shot},
                                           screen.options);
        EXPECT_EQ(outcome.status, 1) << outcome;

        // The log viewer writes errors in red, a colour that neither the loading screen nor an empty game has.
        const auto isErrorText = [](Color32 pixel) {
            // Red has to be strong and stand out from both other channels, so white or grey text
            // does not count. Asking for more than 50 such pixels leaves out a few stray ones.
            return pixel.r > 180 && pixel.r - pixel.g > 70 && pixel.r - pixel.b > 70;
        };
        EXPECT_EQ(std::ranges::count_if(ReadPicture(shot).Pixels(), isErrorText) > 50, shown)
            << script << settings;
    }
}

TEST(Window, OpensWhereTheDriverCannotBeLoadedAheadOfIt) {
    const VirtualDisplay screen;
    ASSERT_TRUE(screen.IsUp()) << screen.Errors();
    Process::Options options = screen.options;
    // The driver is loaded ahead without a surface; the window's own way to it is another.
    options.environment["__EGL_VENDOR_LIBRARY_FILENAMES"] = "/nowhere";
    TestGame game;
    game.Write("Lua/Boot.lua", "function Main() end");
    const fs::path shot = game.Data() / "shot.png";
    const Outcome outcome = RunProgram({"run", game.Content(), "--data", game.Data(), "--size", "360x640",
                                        "--step", "0.02", "--frames", "2", "--screenshot", shot},
                                       options);
    EXPECT_TRUE(outcome) << outcome;
    // A picture of the asked width shows that the window did draw, beyond the program merely
    // ending well.
    EXPECT_EQ(ReadPicture(shot).Width(), 360);
}

TEST(Window, ADisplayThatCannotBeReachedIsOneClearLine) {
    TestGame game;
    game.Write("Lua/Boot.lua", "function Main() end");
    const Outcome outcome = RunProgram({"run", game.Content(), "--data", game.Data()}, OnDisplay("/nowhere"));
    // A window that cannot open ends in status 2, apart from the 1 of a failed script.
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.log, HasSubstr("cannot open a window"));
}

TEST(Screenshot, IsRepeatableAndShowsTheScriptsUIOverTheLoadingScreen) {
    TestGame game;
    game.Write("Lua/Boot.lua", R"(function Main()
        local object = Engine.SceneObject.New("Square", Client.Game.MainCanvas.Transform)
        object:AddComponent(Engine.UI.Image).Color = Engine.Color.Red
        Engine.Application.Quit()
    end)");
    for (const char* name : {"a.png", "b.png"})
        ASSERT_TRUE(game.Run({"--size", "300x500", "--screenshot", game.Data() / name}));
    // The files are compared byte by byte, so the encoding has to repeat itself as well as the
    // pixels.
    EXPECT_EQ(*ReadBytes(game.Data() / "a.png"), *ReadBytes(game.Data() / "b.png"));
    EXPECT_EQ(ReadPicture(game.Data() / "a.png").At(150, 250), kRed);

    // The path leads through a.png, which is a file and no folder, so writing fails whatever
    // rights the user has.
    const Outcome refused = game.Run({"--screenshot", game.Data() / "a.png/c.png"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.log, HasSubstr("cannot write the screenshot"));
}

TEST(Screenshot, LogsAShaderThatOnlyItsDrawingCompiles) {
    TestGame game;
    game.Write("Assets/Shaders/Broken.shader", "#pragma fragment\nvoid main() { oops; }\n");
    game.Write("Lua/Boot.lua", R"(function Main()
        local object = Engine.SceneObject.New("Square", Client.Game.MainCanvas.Transform)
        object:AddComponent(Engine.UI.Image).Material = Engine.Material.New(Engine.Shader.Find "Broken")
        Engine.Application.Quit()
    end)");
    const Outcome outcome = game.Run({"--screenshot", game.Data() / "a.png"});
    EXPECT_TRUE(outcome) << outcome;
    EXPECT_THAT(outcome.log, HasSubstr("shader Broken, pass 0: 0:"));
}

TEST(Headless, NeedsNoGraphicsDriverUntilPixelsAreRead) {
    TestGame game;
    game.environment["__EGL_VENDOR_LIBRARY_FILENAMES"] = "/nowhere";
    const Outcome outcome = game.Write("Lua/Boot.lua", R"(function Main()
        print(pcall(Engine.Screen.Capture))
        Engine.Application.Quit()
    end)")
                                .Run();
    EXPECT_TRUE(outcome) << outcome;
    EXPECT_THAT(outcome.output, HasSubstr("cannot open an OpenGL ES 3 context"));
    EXPECT_THAT(outcome.log, Not(HasSubstr("OpenGL")));
}

}  // namespace
}  // namespace gamehost::test
