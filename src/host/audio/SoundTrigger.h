#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "host/audio/CueSound.h"

namespace gamehost {

/// Plays or stops sounds when its object is created, enabled or disabled, after their delays.
class SoundTrigger : public Behaviour {
public:
    enum class PlayType {
        PLAY_ON_AWAKE,
        STOP_ON_AWAKE,
        PLAY_ON_ENABLE,
        STOP_ON_ENABLE,
        PLAY_ON_DISABLE,
        STOP_ON_DISABLE
    };

    /// One sound. Shared, so that scripts change it in place.
    struct CueTrigger : CueSound, std::enable_shared_from_this<CueTrigger> {
        PlayType type = PlayType::PLAY_ON_ENABLE;

        void Describe(Fields& fields) {
            fields("type", type);
            DescribeSound(fields);
        }
    };

    /// Not read.
    bool showSoundTrigger = true;
    std::vector<std::shared_ptr<CueTrigger>> cueTriggers;

    /// With `isDelay`, an entry that has a delay waits for it first.
    void Play(CueTrigger& trigger, bool isDelay);
    /// Waits for the entry's delay and then plays it; the caller starts it, and may stop it.
    Routine PlayDelay(CueTrigger& trigger);
    void Stop(const CueTrigger& trigger) const;

    std::shared_ptr<CueTrigger> AddCueTrigger();
    // A position outside the list is an error that changes nothing.
    void RemoveCueTrigger(int idx);
    void MoveForwardCueTrigger(int idx) { Swap(idx, std::int64_t{idx} - 1); }
    void MoveBackwardCueTrigger(int idx) { Swap(idx, std::int64_t{idx} + 1); }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    /// A failing play is logged with the object's path, and the other entries go on.
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckIndex(std::int64_t index) const;
    void Swap(std::int64_t a, std::int64_t b);
    /// The entries of a moment, in order.
    void Run(PlayType play, PlayType stop, bool guarded);
};

}  // namespace gamehost
