#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

class Animator;

/// Drives a parameter of its object's state machine from a text: whenever `playCondition` changes to something
/// other than "-1", it fires the trigger of that name or, with `conditionName`, sets that integer to it.
class AnimatorPlayTest : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;
    void OnFrame() override;

    std::string playCondition = "-1";
    std::string conditionName;
    bool isTrigger = false;

private:
    void OnStart() override;

    Handle<Animator> curAni;
    std::string curPlayCondition = "-1";
};

}  // namespace gamehost
