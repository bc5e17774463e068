#pragma once

#include <atomic>

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Keeps the activity in immersive full-screen mode, which Android drops whenever the focus goes elsewhere.
class AndroidFullScreenControl : public Behaviour {
public:
    static constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
    static constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
    static constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 4;

    /// Applied on the Android UI thread, where the latest value wins.
    static void setSystemUiVisibility(int value);

private:
    void OnStart() override { setSystemUiVisibility(s_systemUiVisibilityValue); }
    void OnFocus(bool focused) override;

    static inline std::atomic<int> s_systemUiVisibilityValue =
        SYSTEM_UI_FLAG_IMMERSIVE_STICKY | SYSTEM_UI_FLAG_HIDE_NAVIGATION | SYSTEM_UI_FLAG_FULLSCREEN;
};

}  // namespace gamehost
