#pragma once

#include <memory>

#include "engine/animation/ClipBinding.h"
#include "engine/animation/ClipState.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Plays clips by name on the objects below its object, each clip a state with its own time, speed, weight and
/// wrap mode: the older way beside state machines. Each frame it moves the playing states on by the game time,
/// carries on their fades, calls the clip events that they passed, and writes their numbers, weighted. A state
/// played Once stops at the end of its clip, on the clip's last values. Tracks are bound to their objects when
/// the component is created and whenever its clips change; a track whose object, component or field is missing
/// writes nothing. Main thread only.
class Animation : public Behaviour {
public:
    /// A clip under a name of its own; an empty name is the clip's.
    struct Entry {
        std::string name;
        Handle<AnimationClip> clip;

        void Describe(Fields& fields) {
            fields("Name", name);
            fields("Clip", clip);
        }
    };

    /// Plays `Clip()` once it starts.
    bool playAutomatically = true;
    /// For the states whose own wrap mode is Default.
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;

    /// What `PlayDefault` plays: the state under the clip's name, which it has unless another clip has that name.
    const Handle<AnimationClip>& Clip() const { return m_clip; }
    void SetClip(Handle<AnimationClip> clip);

    /// In place of a state of that name. Throws without a clip.
    void AddClip(Handle<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int ClipCount() const { return static_cast<int>(m_states.size()); }
    /// Null when it has no clip of that name.
    std::shared_ptr<ClipState> State(std::string_view name) const;

    /// Plays that state alone at full weight, from its start unless it was playing already. False, with a
    /// warning, for a name that it does not have.
    bool Play(std::string_view name);
    bool PlayDefault();
    /// Fades that state in to full weight and every other playing state out, over so many seconds; those that
    /// fade out stop then.
    void CrossFade(std::string_view name, float seconds);
    /// Fades that state to a weight over so many seconds and leaves the others as they are.
    void Blend(std::string_view name, float weight, float seconds);
    /// Stops the state and rewinds it to its start; its numbers stay where it left them.
    void Stop(std::string_view name);
    void StopAll();
    bool IsPlaying(std::string_view name) const;
    /// Whether any state plays.
    bool IsPlayingAny() const;

    /// Moves the playing states on by that much game time, calls events and writes the numbers.
    void Advance(float seconds);
    /// Writes the numbers of the playing states without moving on.
    void Sample();

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnFrame() override { Advance(Time::Delta()); }

private:
    /// One number that some clip writes, and what the playing states gave it in this write.
    struct Channel {
        Handle<Component> component;
        const std::string* field;
        Fields::NumberSlot slot;
        float sum = 0;
        float weight = 0;
    };

    void OnCreate() override { Bind(); }
    void OnStart() override;
    /// Makes the states of the entries and the clip, keeping those that stay, then binds them once created.
    void Rebuild();
    void Bind();
    int ChannelOf(const ClipBinding::Track& track);
    AnimationWrapMode ModeOf(const ClipState& state) const;
    float LocalTime(const ClipState& state) const;
    std::shared_ptr<ClipState> Found(std::string_view name) const;
    static void Enter(ClipState& state);
    static void FadeTo(ClipState& state, float weight, float seconds, bool stops);
    static void Halt(ClipState& state);

    Handle<AnimationClip> m_clip;
    std::vector<Entry> m_entries;
    std::vector<std::shared_ptr<ClipState>> m_states;
    // By state: the bound tracks of its clip, and the channel of each.
    std::vector<ClipBinding> m_bindings;
    std::vector<std::vector<int>> m_channelsOf;
    std::vector<Channel> m_channels;
};

}  // namespace gamehost
