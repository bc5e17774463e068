#pragma once

#include "engine/animation/AnimationClip.h"

namespace gamehost {

/// The kinds of a state machine's parameters, by the numbers that designers know.
enum class AnimatorParameterKind { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// How a condition reads its parameter: a boolean or trigger by `If` (set) and `IfNot`, a number against the
/// threshold by the others.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// The states of a state machine, the clips they play and the transitions between them. A ".controller" file is
/// its fields; the first state of a layer is its default.
class AnimatorController final : public Asset {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterKind kind = AnimatorParameterKind::Float;
        float value = 0;

        void Describe(Fields& fields) {
            fields("Name", name);
            fields("Kind", kind);
            fields("Default", value);
        }
    };

    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;

        void Describe(Fields& fields) {
            fields("Parameter", parameter);
            fields("Mode", mode);
            fields("Threshold", threshold);
        }
    };

    /// Without conditions it waits for the end of the clip. "Any" as `from` leaves every other state.
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        // Found once loaded: -1 for "Any".
        int fromState = -1;
        int toState = -1;

        void Describe(Fields& fields) {
            fields("From", from);
            fields("To", to);
            fields("Conditions", conditions);
        }
    };

    /// A state may have no clip.
    struct State {
        std::string name;
        Handle<AnimationClip> clip;
        float speed = 1;

        void Describe(Fields& fields) {
            fields("Name", name);
            fields("Clip", clip);
            fields("Speed", speed);
        }
    };

    struct Layer {
        std::string name;
        std::vector<State> states;
        std::vector<Transition> transitions;

        void Describe(Fields& fields) {
            fields("Name", name);
            fields("States", states);
            fields("Transitions", transitions);
        }
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    /// -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    /// The clips of every state, layer by layer, in the order of the states.
    std::vector<Handle<AnimationClip>> Clips() const;

    void Describe(Fields& fields) override;
    /// Throws for a transition or condition that names what is not there.
    void OnFieldsChanged() override;
};

}  // namespace gamehost
