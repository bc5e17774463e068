#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBinding.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class AnimationGraph;

/// Where a layer of a state machine stands.
struct AnimatorStateInfo {
    std::string name;
    /// 1 at the end of the clip, and above it once a looping clip went round.
    float normalizedTime = 0;
    /// Of the clip, in seconds; 0 without one.
    float length = 0;
    bool loop = false;

    bool IsName(std::string_view state) const { return name == state; }
};

/// Plays its controller's states on the objects below it: each frame, unless a playing graph drives it, it
/// advances every layer by the game time, takes the first transition whose conditions hold, writes the numbers of
/// the state's clip and calls the clip's events that playback passed. Tracks are bound to their objects once, when
/// the controller is set; a track whose object, component or field is missing writes nothing.
class Animator : public Behaviour {
public:
    const Handle<AnimatorController>& Controller() const { return m_controller; }
    void SetController(Handle<AnimatorController> controller);

    /// Multiplies the speed of every state.
    float speed = 1;

    /// Enters the state on the layer (-1: the first that has it) at a normalised time (-∞: from its start). An
    /// unknown state is a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = -INFINITY);
    AnimatorStateInfo CurrentStateInfo(int layer) const;
    /// Empty without a controller.
    std::string CurrentStateName(int layer) const;

    // Setting a parameter that is not there, or one of another kind, does nothing; so reads of such give 0.
    void SetFloat(std::string_view name, float value) { Set(name, AnimatorParameterKind::Float, value); }
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value) { Set(name, AnimatorParameterKind::Bool, value ? 1.0f : 0); }
    void SetTrigger(std::string_view name) { Set(name, AnimatorParameterKind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, AnimatorParameterKind::Trigger, 0); }
    float GetFloat(std::string_view name) const { return Get(name, AnimatorParameterKind::Float); }
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const { return Get(name, AnimatorParameterKind::Bool) != 0; }

    /// Moves every layer on by that much game time, takes transitions, calls events and writes the pose.
    void Advance(float seconds);
    /// Writes the numbers of the present states without moving on.
    void WritePose();

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnFrame() override;

private:
    friend AnimationGraph;

    struct LayerState {
        int state = 0;
        /// Seconds since the state was entered, before its clip's wrapping.
        float time = 0;
        /// Whether events at the very start of the state are still to come.
        bool entered = true;
    };

    void OnCreate() override { Bind(); }
    void Bind();
    void Enter(int layer, int state, float time);
    void AdvanceLayer(int layer, float seconds);
    bool Holds(const AnimatorController::Condition& condition) const;
    bool TakeTransition(int layer);
    void WriteLayer(int layer);
    void Set(std::string_view name, AnimatorParameterKind kind, float value);
    float Get(std::string_view name, AnimatorParameterKind kind) const;
    /// Whether a playing graph advances it in place of its own frame step.
    bool IsDriven() const;

    Handle<AnimatorController> m_controller;
    std::vector<float> m_parameters;
    std::vector<LayerState> m_layers;
    /// By layer, then by state.
    std::vector<std::vector<ClipBinding>> m_tracks;
    std::weak_ptr<AnimationGraph> m_graph;
};

}  // namespace gamehost
