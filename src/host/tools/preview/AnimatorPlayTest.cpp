/*
 * Passes an edited text on to the animator found at start. OnFrame compares the text with the last
 * one it handled, so a change made by the inspector or through SetPlayCondition takes effect on
 * the next frame.
 */
#include "host/tools/preview/AnimatorPlayTest.h"

#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/core/EngineLog.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"
#include "engine/scene/SceneObject.h"

namespace gamehost {

void AnimatorPlayTest::OnStart() {
    curAni = Owner().GetComponent<Animator>();
}

void AnimatorPlayTest::OnFrame() {
    if (playCondition == "-1" || playCondition == curPlayCondition) return;
    // Noted before anything can fail, so a bad text is reported once and not on every frame.
    curPlayCondition = playCondition;
    if (!curAni) return;
    if (isTrigger) return curAni->SetTrigger(playCondition);
    if (conditionName.empty()) return;
    // With conditionName "state", the text "7" sets state to 7, while "jump" is logged as an
    // error. A trigger takes the text as its name and needs no conditionName.
    const auto value = ParseNumber<int>(playCondition);
    if (!value) return EngineLog::Error("AnimatorPlayTest: {0} is no integer", Quoted(playCondition));
    curAni->SetInteger(conditionName, *value);
}

void AnimatorPlayTest::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("playCondition", playCondition);
    fields("conditionName", conditionName);
    fields("isTrigger", isTrigger);
}

void AnimatorPlayTest::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    // The field edited while the scene runs, as a text field or a button of the tool's UI sends it.
    methods("SetPlayCondition", [this](const std::string& condition) { playCondition = condition; });
}

}  // namespace gamehost
