#pragma once

#include "engine/animation/Animator.h"

namespace gamehost {

/// A state to play on a state machine after a delay.
struct AniClip {
    Handle<Animator> animator;
    std::string clipName;
    /// Seconds of game time.
    float delay = 0;

    void Describe(Fields& fields) {
        fields("animator", animator);
        fields("clipName", clipName);
        fields("delay", delay);
    }
};

/// A parameter to set on a state machine after a delay: the value of its kind, or the trigger fired.
struct AniParameter {
    Handle<Animator> animator;
    std::string parameterName;
    AnimatorParameterKind type = AnimatorParameterKind::Trigger;
    /// Seconds of game time.
    float delay = 0;
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;

    void Describe(Fields& fields) {
        fields("animator", animator);
        fields("parameterName", parameterName);
        fields("type", type);
        fields("delay", delay);
        fields("intValue", intValue);
        fields("floatValue", floatValue);
        fields("boolValue", boolValue);
    }
};

struct AniClipsGroup {
    std::string groupName = "group1";
    std::vector<AniClip> clips;

    void Describe(Fields& fields) {
        fields("groupName", groupName);
        fields("clips", clips);
    }
};

struct AniParametersGroups {
    std::string groupName = "group1";
    std::vector<AniParameter> parameters;

    void Describe(Fields& fields) {
        fields("groupName", groupName);
        fields("parameters", parameters);
    }
};

/// Sets the value of `kind` on the state machine, or fires the trigger.
void SetParameter(Animator& animator, const std::string& name, AnimatorParameterKind kind, float floatValue,
                  int intValue, bool boolValue);

}  // namespace gamehost
