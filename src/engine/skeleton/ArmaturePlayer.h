#pragma once

#include <string>

#include "engine/scene/Handle.h"

namespace gamehost {

class ArmatureView;

/// Plays the animations of a view's armature by name, a number of times.
class ArmaturePlayer {
public:
    explicit ArmaturePlayer(Handle<ArmatureView> view) : m_view(std::move(view)) {}

    /// 0 or less plays for ever. Throws for an animation that the armature lacks.
    void Play(const std::string& animation, int playTimes);
    /// Holds the pose where it is.
    void Stop();
    bool IsPlaying() const;
    std::string LastAnimationName() const;
    float TimeScale() const;
    void SetTimeScale(float scale);

private:
    Handle<ArmatureView> m_view;
};

}  // namespace gamehost
