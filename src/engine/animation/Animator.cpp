/*
 * Runs a state machine in layers, whose states play clips on the objects below the owner. Bind
 * sizes the parameters, layers and track bindings to the controller, so an index found in the
 * controller addresses the same entry here. A step moves each layer's time on, calls the events
 * passed and takes at most one transition per layer; the poses are written once the layers have
 * moved. Events may swap the controller in mid-step, so the loops test it and the layer count on
 * each pass.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationGraph.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

namespace gamehost {

void Animator::SetController(Handle<AnimatorController> controller) {
    m_controller = std::move(controller);
    Bind();
}

void Animator::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Controller", m_controller);
    fields("Speed", speed);
}

void Animator::OnFieldsChanged() {
    // Before creation this is left to OnCreate. Afterwards any reported change, even of the speed
    // alone, binds anew, which sends layers back to their first states and parameters to their
    // defaults.
    if (IsCreated()) Bind();
}

void Animator::Bind() {
    // Cleared before the test, so that without a controller there are no layers left to step or
    // write.
    m_parameters.clear();
    m_layers.clear();
    m_tracks.clear();
    if (!m_controller) return;
    for (const auto& parameter : m_controller->parameters) m_parameters.push_back(parameter.value);
    for (const auto& layer : m_controller->layers) {
        m_layers.emplace_back();
        auto& states = m_tracks.emplace_back(layer.states.size());
        for (std::size_t state = 0; state < layer.states.size(); ++state) {
            if (layer.states[state].clip) states[state] = ClipBinding(Owner(), *layer.states[state].clip);
        }
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!m_controller) return;
    for (int each = 0; each < static_cast<int>(m_layers.size()); ++each) {
        if (layer >= 0 && each != layer) continue;
        const int found = m_controller->FindState(each, state);
        if (found < 0) continue;
        const auto& clip = m_controller->layers[each].states[found].clip;
        // A normalised 0.5 in a clip of 4 seconds starts at 2 seconds. The default of minus
        // infinity is not finite and gives 0.
        const float start = std::isfinite(normalizedTime) && clip ? normalizedTime * clip->length : 0;
        return Enter(each, found, start);
    }
    EngineLog::Warning("{0} has no state {1}", *this, state);
}

void Animator::Enter(int layer, int state, float time) {
    // The last value marks the state as just entered, so that the next step also calls events at
    // exactly the start time.
    m_layers[layer] = {state, time, true};
}

AnimatorStateInfo Animator::CurrentStateInfo(int layer) const {
    if (!m_controller || layer < 0 || layer >= static_cast<int>(m_layers.size())) return {};
    const LayerState& present = m_layers[layer];
    const auto& state = m_controller->layers[layer].states[present.state];
    if (!state.clip) return {state.name};
    return {state.name, present.time / state.clip->length, state.clip->length, state.clip->loop};
}

std::string Animator::CurrentStateName(int layer) const {
    return CurrentStateInfo(layer).name;
}

void Animator::SetInteger(std::string_view name, int value) {
    Set(name, AnimatorParameterKind::Int, static_cast<float>(value));
}

int Animator::GetInteger(std::string_view name) const {
    // A default from a file may lie beyond an integer.
    const double value = Get(name, AnimatorParameterKind::Int);
    // The clamp works on doubles because a float cannot hold 2147483647 and would round it up past
    // the largest int. So 3e9 gives 2147483647, 2.7 gives 2, and NaN or an infinity gives 0.
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0)) : 0;
}

void Animator::Set(std::string_view name, AnimatorParameterKind kind, float value) {
    const int index = m_controller ? m_controller->FindParameter(name) : -1;
    if (index >= 0 && m_controller->parameters[index].kind == kind) m_parameters.at(index) = value;
}

float Animator::Get(std::string_view name, AnimatorParameterKind kind) const {
    const int index = m_controller ? m_controller->FindParameter(name) : -1;
    return index >= 0 && m_controller->parameters[index].kind == kind ? m_parameters.at(index) : 0;
}

bool Animator::IsDriven() const {
    const auto graph = m_graph.lock();
    return graph && graph->IsValid() && graph->IsPlaying();
}

void Animator::OnFrame() {
    if (!IsDriven()) Advance(Time::Delta());
}

void Animator::Advance(float seconds) {
    for (int layer = 0; m_controller && layer < static_cast<int>(m_layers.size()); ++layer)
        AdvanceLayer(layer, seconds);
    WritePose();
}

void Animator::AdvanceLayer(int layer, float seconds) {
    LayerState& present = m_layers[layer];
    const auto& state = m_controller->layers[layer].states[present.state];
    // Memory lasts until the frame ends, whatever the events destroy.
    const AnimationClip* clip = state.clip.Get();
    const float from = present.time;
    const bool inclusive = present.entered;
    // The new time is stored before the events run, so that a state entered by an event's call to
    // Play is not overwritten.
    present.time += seconds * speed * state.speed;
    present.entered = false;
    if (clip && present.time > from)
        ClipBinding::CallEvents(Owner(), *clip, from, present.time, inclusive, clip->loop);
    // The events may have replaced the controller.
    if (m_controller && layer < static_cast<int>(m_layers.size())) TakeTransition(layer);
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const float value = m_parameters.at(m_controller->FindParameter(condition.parameter));
    switch (condition.mode) {
        case AnimatorConditionMode::If: return value != 0;
        case AnimatorConditionMode::IfNot: return value == 0;
        case AnimatorConditionMode::Greater: return value > condition.threshold;
        case AnimatorConditionMode::Less: return value < condition.threshold;
        case AnimatorConditionMode::Equals: return value == condition.threshold;
        case AnimatorConditionMode::NotEqual: return value != condition.threshold;
    }
    return false;
}

bool Animator::TakeTransition(int layer) {
    const LayerState& present = m_layers[layer];
    const auto& states = m_controller->layers[layer].states;
    for (const auto& transition : m_controller->layers[layer].transitions) {
        // A fromState of -1 leaves any state but the transition's own target; otherwise one whose
        // conditions keep holding would restart its target at every step.
        const bool leaves = transition.fromState == present.state ||
                            (transition.fromState < 0 && transition.toState != present.state);
        if (!leaves || !std::ranges::all_of(transition.conditions, [&](const auto& c) { return Holds(c); }))
            continue;
        const auto& clip = states[present.state].clip;
        // An empty list of conditions passes all_of, so such a transition is held back here until
        // the clip has played its length. From a state without a clip it goes at once.
        if (transition.conditions.empty() && clip && present.time < clip->length) continue;
        // A trigger is used up by the transition that it let through.
        for (const auto& condition : transition.conditions) {
            // Layers share the parameters and step in order, so a trigger used up here already
            // reads 0 when a later layer tests it in the same step.
            const int parameter = m_controller->FindParameter(condition.parameter);
            if (m_controller->parameters[parameter].kind == AnimatorParameterKind::Trigger)
                m_parameters[parameter] = 0;
        }
        // The state that is left still shows where its step took it, its clip's last values at its end.
        WriteLayer(layer);
        Enter(layer, transition.toState, 0);
        return true;
    }
    return false;
}

void Animator::WritePose() {
    // Later layers write last and so win where two layers set the same number.
    for (int layer = 0; m_controller && layer < static_cast<int>(m_layers.size()); ++layer) WriteLayer(layer);
}

void Animator::WriteLayer(int layer) {
    const LayerState& present = m_layers[layer];
    const auto& clip = m_controller->layers[layer].states[present.state].clip;
    if (!clip) return;
    m_tracks[layer][present.state].Write(clip->LocalTime(present.time));
}

}  // namespace gamehost
