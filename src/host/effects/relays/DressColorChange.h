#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Swings the alpha of "_MainColor" of some materials up and down between two values, in steps at most every
/// `delatFrameTime` seconds whatever the frame rate: up for `duration` + `randomTime` seconds of steps, down for
/// as long, and over again.
class DressColorChange final : public Behaviour {
public:
    struct SceneObjectInfo {
        float startAValue = 0;
        float endAValue = 0;
        /// Seconds, added to `duration`.
        float randomTime = 0;
        float duration = 0;
        /// The material. Anything else is an error that ends the frame's steps.
        Handle<Object> sceneObject;

        void Describe(Fields& fields);
    };

    std::vector<SceneObjectInfo> allObjects;
    /// Seconds into its cycle of each entry.
    std::vector<float> curTimeList;
    float delatFrameTime = 0.1f;
    /// Seconds since the last step.
    float curTime = 0;
    /// The alpha that each step of an entry adds or takes.
    std::vector<float> addValueList;

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnStart() override;
};

}  // namespace gamehost
