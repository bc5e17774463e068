#pragma once

#include <atomic>

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// At start, asks the phone about the notch in its screen. The answers are written on the Android UI thread, and
/// are 0 and false until then.
class FitNotch final : public Behaviour {
public:
    /// In pixels.
    static inline std::atomic<int> notch_height;
    static inline std::atomic<bool> isNotchScreen;
    /// The Android SDK level.
    static inline std::atomic<int> sdk;

    static int GetNotchHeight() { return notch_height; }
    static bool IsNotchScreen() { return isNotchScreen; }
    static int GetAndroidSDK() { return sdk; }

private:
    void OnStart() override;

    static void Query();
};

}  // namespace gamehost
