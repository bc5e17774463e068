#pragma once

#include "base/Callback.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Hands each frame's time, in seconds, to a tool that has no component of its own.
class EditorSceneUpdater final : public Behaviour {
public:
    Action<float> mUpdateFunc;

    void OnFrame() override {
        // The tool may replace or clear its function from inside it.
        const Action<float> update = mUpdateFunc;
        update(Time::Delta());
    }
};

}  // namespace gamehost
