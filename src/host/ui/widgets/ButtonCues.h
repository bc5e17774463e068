#pragma once

#include <memory>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamehost {

enum class CueType { DOWN, UP, Click };

/// A sound for one moment of a button's press. Shared, so that scripts can change it in place.
struct CueEffect : std::enable_shared_from_this<CueEffect> {
    CueType type = CueType::DOWN;
    OptionalText cueName = "";
    /// First stops `stopCueName`, or without one `cueName`.
    bool stopFirst = false;
    OptionalText stopCueName;
    /// Not read.
    bool option = false;
    float soundVolume = 1;
    /// In seconds.
    float delayTime = 0;
    bool lowLatency = false;

    void Describe(Fields& fields);
};

/// The sounds of a button, as a further base of a component. Nothing plays by itself: scripts or wired calls say
/// when the button goes down or up.
class ButtonCues {
public:
    // Filled by the wiring. Playing takes the cue's name, the volume and whether latency must be low.
    static inline Action<std::string, float, bool> PlayStep;
    static inline Action<std::string> StopStep;

    /// Not read.
    bool showCueEffect = true;
    std::vector<std::shared_ptr<CueEffect>> cueEffects;

    void OnButtonDown() { PlayAll(CueType::DOWN); }
    void OnButtonUp() { PlayAll(CueType::UP); }
    /// With `isDelay`, a cue that has a delay waits for it; the cue is lost when the object is deactivated first.
    void Play(CueEffect& cueEffect, bool isDelay);
    /// Waits for the cue's delay and then plays it; the caller starts it, and may stop it.
    Routine PlayDelay(CueEffect& cueEffect);

    std::shared_ptr<CueEffect> AddCueEffect();
    // These throw when a record that they need is not there.
    void RemoveCueEffect(int idx);
    void MoveForwardCueEffect(int idx) { SwapCues(idx, std::int64_t{idx} - 1); }
    void MoveBackwardCueEffect(int idx) { SwapCues(idx, std::int64_t{idx} + 1); }

protected:
    explicit ButtonCues(Component& self) : m_self(self) {}

    void PlayAll(CueType type);
    void DescribeCues(Fields& fields);
    void ListCueMethods(Methods& methods);

private:
    void CheckIndex(std::int64_t index) const;
    void SwapCues(std::int64_t a, std::int64_t b);

    Component& m_self;
};

}  // namespace gamehost
