#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace gamehost {

/// This run of the game: how it was started and how it ends.
class Application {
public:
    /// No window and no sound card. Set before the first frame.
    static inline bool Headless = true;
    /// What followed "--" on the command line.
    static inline std::vector<std::string> Arguments;
    /// Frames a second, when no fixed frame time is set.
    static inline int TargetFrameRate = 60;
    /// A run with a frame limit is a test or a game's CI: a failure makes the exit status 1 even when the game
    /// then quits with 0. Set before the first frame.
    static inline bool FrameLimited = false;
    /// As for a limited run, and any entry of the log at error level is a failure too. Set before the first frame.
    static inline bool Strict = false;

    /// Ends the run after the current frame. Safe in a signal handler.
    static void RequestQuit();
    /// As `RequestQuit`, with the exit status. The first status given stays.
    static void Quit(int status);
    static bool IsQuitRequested();

    /// Makes the exit status 1, unless one is given to `Quit`. Any thread.
    static void MarkFailed();
    /// As `MarkFailed`, for a start-up that cannot go on.
    static void MarkBootFailed();
    static bool HasBootFailed();
    /// The game's "Main" has run, in this frame.
    static void MarkMainCalled();
    /// The frame that ended the boot: the one of "Main", or of the boot's failure. Nothing before either.
    static std::optional<int> BootEndFrame();
    /// For code that logs an error instead of handling it: a script error fails the run.
    static void NoteUncaught(const std::exception& error);
    /// The frame of the latest script error that went uncaught; nothing before the first.
    static std::optional<int> LastUncaughtFrame();

    static int ExitStatus();
};

}  // namespace gamehost
