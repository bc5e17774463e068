#pragma once

#include <chrono>

namespace gamehost {

/// Which frames a window shows while they come faster than a display shows pictures, as those of a fixed-step run
/// do when nothing sets their pace: after a picture is shown, a display's refresh goes by before the next. A
/// change that waited is shown with the first frame that is due, whether or not it changes more. Main thread only.
class PicturePace {
public:
    using Clock = std::chrono::steady_clock;

    /// As often as a display shows a new picture.
    static constexpr auto kRefresh = std::chrono::microseconds(16'667);

    /// Whether to draw and show the frame at `now`: `changed` when it shows something new, `unpaced` when it may
    /// wait.
    bool IsDue(bool changed, bool unpaced, Clock::time_point now);
    /// Once the picture has reached the window, which may take a while with a software renderer.
    void Shown(Clock::time_point now) { m_lastShown = now; }

private:
    bool m_owed = false;
    Clock::time_point m_lastShown{};
};

}  // namespace gamehost
