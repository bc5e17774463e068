#pragma once

namespace gamehost {

/// The surface that the game draws on. Sizes are in pixels, from the bottom left.
class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepTimeout = -2;
    static constexpr int kMaxSide = 8192;

    /// Seconds without input until the screen may dim, or one of the two constants.
    static inline int SleepTimeout = kSystemSleepTimeout;

    static int Width() { return s_width; }
    static int Height() { return s_height; }
    /// Throws for a side outside 1 to `kMaxSide`.
    static void SetSize(int width, int height);

private:
    static inline int s_width = 720;
    static inline int s_height = 1280;
};

}  // namespace gamehost
