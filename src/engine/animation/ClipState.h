#pragma once

#include "engine/animation/AnimationClip.h"

namespace gamehost {

class Animation;

/// How a clip goes on past its end. Default leaves it to the component, and then to the clip's own `loop`; Once
/// stops on the clip's last values, Loop goes round, PingPong runs back and forth, and ClampForever keeps playing
/// on the last values.
enum class AnimationWrapMode { Default, Once, Loop, PingPong, ClampForever };

/// One clip of an `Animation` under its name, and where its playing stands. The component owns it; a script that
/// keeps one after its clip was removed reads what it last was. Main thread only.
class ClipState {
public:
    ClipState(std::string name, Handle<AnimationClip> clip) : m_name(std::move(name)), m_clip(std::move(clip)) {}

    const std::string& Name() const { return m_name; }
    const Handle<AnimationClip>& Clip() const { return m_clip; }
    /// Of the clip, in seconds; 0 once the clip is gone.
    float Length() const { return m_clip ? m_clip->length : 0; }
    /// The time as a part of the length: 1 at the end, and above it once a looping clip went round.
    float NormalizedTime() const;
    void SetNormalizedTime(float part);

    /// Seconds since the start, before the wrap mode places them within the clip.
    float time = 0;
    /// Multiplies the game time; below 0 it plays backwards.
    float speed = 1;
    /// Its share of each number that it writes. Weights of a number that add up to less than 1 leave the rest to
    /// the value that the number had.
    float weight = 0;
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;
    /// Whether it plays and writes.
    bool enabled = false;

private:
    friend Animation;

    std::string m_name;
    Handle<AnimationClip> m_clip;
    // The fade under way: the weight that it goes to, by how much a second, and whether the state stops there.
    float m_targetWeight = 0;
    float m_fadeSpeed = 0;
    bool m_stopsFaded = false;
};

}  // namespace gamehost
