#pragma once

#include "base/InstanceCount.h"
#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

namespace gamehost {

/// Plays cues, several at once if asked. It plays whether or not its object is active, until it is destroyed.
class SoundSource : public Component, public InstanceCount<SoundSource> {
public:
    /// The sheet of a cue that no loaded sheet has.
    static constexpr std::string_view kNoSheet = "ErrorCueSheet";

    std::string CueSheet;
    std::string CueName;
    /// From 0 to 1; what is playing follows it.
    float Volume = 1;
    /// For the plays that follow.
    bool Loop = false;
    /// Asks a phone for its quickest voices. Here all voices are alike.
    bool LowLatency = false;

    std::shared_ptr<Playback> Play() { return PlayCue(std::string(CueName)); }
    /// Another cue of the source's sheet.
    std::shared_ptr<Playback> PlayCue(const std::string& cueName);
    void Stop();
    void Pause(bool paused);

    /// Playing while any of its playbacks is; otherwise how the latest one ended.
    SoundStatus Status() const;
    bool IsPaused() const;

    void SetControl(const std::string& name, float value) { m_controls[name] = value; }
    const ControlValues& Controls() const { return m_controls; }

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

private:
    std::vector<std::shared_ptr<Playback>> m_playbacks;
    ControlValues m_controls;
};

}  // namespace gamehost
