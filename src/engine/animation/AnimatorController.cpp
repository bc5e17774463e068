/*
 * Finds parameters and states by name and, once the fields are set, turns the names in transitions
 * into state indexes. Animator relies on that pass: it uses the indexes and the conditions'
 * parameter names without testing them again.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace gamehost {

int AnimatorController::FindParameter(std::string_view name) const {
    // Of two parameters with the same name, the first is found.
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    const auto& states = layers.at(layer).states;
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

std::vector<Handle<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Handle<AnimationClip>> clips;
    for (const Layer& layer : layers) {
        for (const State& state : layer.states)
            if (state.clip) clips.push_back(state.clip);
    }
    return clips;
}

void AnimatorController::Describe(Fields& fields) {
    fields("Parameters", parameters);
    fields("Layers", layers);
}

void AnimatorController::OnFieldsChanged() {
    for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
        // An Animator stands in state 0 of each layer as soon as it is bound, so a layer has to
        // have one.
        if (layers[layer].states.empty()) throw Error("layer {0} of a state machine has no state", layer);
        for (Transition& transition : layers[layer].transitions) {
            // Here -1 means both "Any" and a name that was not found, so the test below compares
            // the name as well. "Any" is taken as the keyword even if a state bears that name.
            transition.fromState = transition.from == "Any" ? -1 : FindState(layer, transition.from);
            transition.toState = FindState(layer, transition.to);
            if ((transition.fromState < 0 && transition.from != "Any") || transition.toState < 0)
                throw Error("a transition from {0} to {1} names no state", transition.from, transition.to);
            for (const Condition& condition : transition.conditions) {
                if (FindParameter(condition.parameter) < 0)
                    throw Error("a condition names no parameter {0}", condition.parameter);
            }
        }
    }
}

}  // namespace gamehost
