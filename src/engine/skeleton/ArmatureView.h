#pragma once

#include "engine/skeleton/SkeletonGraphic.h"

namespace gamehost {

class Armature;
class ArmaturePlayer;

/// What an armature tells its listeners. `Type` is "start", "loopComplete", "complete" or "frameEvent"; `Name`
/// is a frame event's own.
class ArmatureEvent {
public:
    std::string Type;
    std::string AnimationName;
    std::string Name;
};

/// A skeleton on a canvas, played as an armature: by name and number of times, with listeners by event type.
class ArmatureView final : public SkeletonGraphic {
public:
    using ListenerDelegate =
        Callback<struct ArmatureListenerKind, void(OptionalText, std::shared_ptr<ArmatureEvent>)>;

    /// Null without a skeleton.
    std::shared_ptr<Armature> GetArmature() const;
    std::shared_ptr<ArmaturePlayer> GetPlayer();

    void AddEventListener(const std::string& type, const ListenerDelegate& listener);
    void RemoveEventListener(const std::string& type, const ListenerDelegate& listener);

    /// Advances only while it plays: a stopped armature holds its pose.
    void OnFrame() override;

protected:
    void OnSkeletonChanged() override;

private:
    friend ArmaturePlayer;

    void Play(const std::string& animation, int playTimes);
    void OnCompleted(const std::shared_ptr<TrackEntry>& entry);
    void Tell(const std::string& type, const std::string& animation, const std::string& name = {}) const;

    std::map<std::string, ListenerDelegate> m_listeners;
    std::string m_animation;
    /// Left to play; 0 for ever.
    int m_timesLeft = 0;
    bool m_playing = false;
    /// The next start is a repeat, which listeners do not hear of.
    bool m_repeating = false;
};

}  // namespace gamehost
