#pragma once

namespace gamehost {

/// The game's random numbers; a run with a fixed frame time repeats them. Not for secrets. Main thread only.
class Random {
public:
    static void Seed(int seed);

    /// From 0 up to, but never, 1.
    static float Value();
    static float Range(float low, float high) { return low + (high - low) * Value(); }
    /// `high` is left out; an empty range gives `low`.
    static int RangeInt(int low, int high);
};

}  // namespace gamehost
