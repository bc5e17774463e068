#pragma once

#include <optional>

namespace gamehost {

/// The clocks, in seconds. All but the real time stand still during a frame. Main thread only.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame counts as this long in game time, so that a stall does not make the game leap.
    static constexpr float kMaxDelta = 1.0f / 3;

    /// Game time, which follows the scale.
    static double Now() { return s_now; }
    static float Delta() { return s_delta; }
    static double UnscaledNow() { return s_unscaledNow; }
    static float UnscaledDelta() { return s_unscaledDelta; }
    /// Since the process started, read from the system at each call. Any thread.
    static double RealNow();
    /// 1 during the first frame.
    static int FrameCount() { return s_frameCount; }
    /// Game time since the latest scene that replaced the others was loaded.
    static double SinceSceneLoad() { return s_now - s_sceneLoaded; }
    /// For the scenes.
    static void MarkSceneLoaded() { s_sceneLoaded = s_now; }

    static float Scale() { return s_scale; }
    /// From 0, which stops game time, to 100; throws for anything else.
    static void SetScale(float scale);

    /// The length of every frame, when it does not come from the real time.
    static std::optional<float> FixedStep() { return s_fixedStep; }
    static void SetFixedStep(std::optional<float> seconds) { s_fixedStep = seconds; }

    /// For the main loop.
    static void BeginFrame();

private:
    static inline double s_now = 0;
    static inline double s_sceneLoaded = 0;
    static inline double s_unscaledNow = 0;
    static inline float s_delta = 0;
    static inline float s_unscaledDelta = 0;
    static inline float s_scale = 1;
    static inline int s_frameCount = 0;
    static inline std::optional<float> s_fixedStep;
};

}  // namespace gamehost
