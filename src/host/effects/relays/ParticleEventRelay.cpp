/*
 * Raises a script event and then carries out a configured list of actions on scene objects,
 * animators and particle systems. Derived classes call Relay, which passes each action to Run; Run
 * finds the target and either acts directly or starts one of the delayed routines. Targets are
 * resolved when the event comes, even for delayed actions, so a wrong one throws at once and not
 * after the wait. The routines then hold handles and test them again before acting.
 */
#include "host/effects/relays/ParticleEventRelay.h"

#include "base/Error.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "host/core/EventManager.h"

namespace gamehost {
namespace {

using Info = ParticleEventRelay::SceneObjectInfo;

// The delayed actions. Each takes what it acts on by value, and acts only if that still lives.

Routine SetActiveFunc(float delay, Handle<SceneObject> object, bool value) {
    // The routine is suspended here, and the object may be destroyed meanwhile, so the handle is
    // tested only afterwards.
    co_await Seconds{delay};
    if (object) object->SetActive(value);
}

Routine SetParentFunc(float delay, Handle<SceneObject> object, Handle<SceneObject> parent) {
    co_await Seconds{delay};
    // If either has gone, the object stays under the parent it has.
    if (object && parent) object->SetParent(parent.Get(), true);
}

// The name must be a copy: Run passes it from a list local to Relay, which is gone by the time the
// wait ends.
Routine SetTrrigeFunc(float delay, Handle<Animator> animator, std::string name) {
    co_await Seconds{delay};
    if (animator) animator->SetTrigger(name);
}

Routine SetBoolFunc(float delay, Handle<Animator> animator, std::string name, bool value) {
    co_await Seconds{delay};
    if (animator) animator->SetBool(name, value);
}

Routine SetIntFunc(float delay, Handle<Animator> animator, std::string name, int value) {
    co_await Seconds{delay};
    if (animator) animator->SetInteger(name, value);
}

Routine SetFloatFunc(float delay, Handle<Animator> animator, std::string name, float value) {
    co_await Seconds{delay};
    if (animator) animator->SetFloat(name, value);
}

Routine SetPlayFunc(float delay, Handle<ParticleSystem> system) {
    co_await Seconds{delay};
    if (system) system->Play();
}

SceneObject& SceneObjectOf(const Handle<Object>& object, std::string_view what, const Object& relay) {
    // The cast gives null for an empty handle as well as for another type, so both end in the same
    // error.
    auto* sceneObject = dynamic_cast<SceneObject*>(object.Get());
    if (!sceneObject) throw Error("{0}: the {1} of an action is no scene object", relay, what);
    return *sceneObject;
}

}  // namespace

void ParticleEventRelay::SceneObjectInfo::Describe(Fields& fields) {
    fields("sceneObject", sceneObject);
    fields("delayTime", delayTime);
    fields("sceneObjectParent", sceneObjectParent);
    fields("functionName", functionName);
    fields("activeValue", activeValue);
    fields("aniName", aniName);
    fields("aniIntValue", aniIntValue);
    fields("aniFloatValue", aniFloatValue);
}

void ParticleEventRelay::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("allObjects", allObjects);
}

void ParticleEventRelay::Relay(const std::string& event) {
    // The event goes out before the list is copied, so changes a listener makes during this call
    // count for this pass, while changes made by the actions do not.
    EventManager::FireScriptEvent(event, event_sender);
    // A listener may change the list.
    const std::vector<SceneObjectInfo> actions = allObjects;
    // An error leaves the loop: if the second of three actions throws, the first has taken effect
    // and the third is not run.
    for (const SceneObjectInfo& info : actions) Run(info);
}

void ParticleEventRelay::Run(const SceneObjectInfo& info) {
    // With delays of 0, 0.5 and 0, the first and third actions happen within this pass and the
    // second half a second later, so list order holds only among immediate actions.
    const bool now = info.delayTime <= 0;
    switch (info.functionName) {
        case FuntionType::SetActive: {
            SceneObject& target = SceneObjectOf(info.sceneObject, "target", *this);
            if (now) return target.SetActive(info.activeValue);
            StartRoutine(SetActiveFunc(info.delayTime, &target, info.activeValue));
            return;
        }
        case FuntionType::SetParent: {
            // A missing parent skips the action before its target is looked at, so a wrong target
            // goes unreported here. A parent that is set but is no scene object throws below.
            if (!info.sceneObjectParent) return;
            SceneObject& target = SceneObjectOf(info.sceneObject, "target", *this);
            SceneObject& parent = SceneObjectOf(info.sceneObjectParent, "parent", *this);
            if (now) return target.SetParent(&parent, true);
            StartRoutine(SetParentFunc(info.delayTime, &target, &parent));
            return;
        }
        // The four animator actions share one lookup, made now: a delayed one acts on the animator
        // found at the event, not on one added during the wait.
        case FuntionType::SetTrigger:
        case FuntionType::SetBool:
        case FuntionType::SetInt:
        case FuntionType::SetFloat: {
            const Handle<Animator> animator =
                SceneObjectOf(info.sceneObject, "target", *this).GetComponent<Animator>();
            if (!animator) return;
            const std::string& name = info.aniName;
            if (info.functionName == FuntionType::SetTrigger) {
                if (now) return animator->SetTrigger(name);
                StartRoutine(SetTrrigeFunc(info.delayTime, animator, name));
            } else if (info.functionName == FuntionType::SetBool) {
                if (now) return animator->SetBool(name, info.activeValue);
                StartRoutine(SetBoolFunc(info.delayTime, animator, name, info.activeValue));
            } else if (info.functionName == FuntionType::SetInt) {
                if (now) return animator->SetInteger(name, info.aniIntValue);
                StartRoutine(SetIntFunc(info.delayTime, animator, name, info.aniIntValue));
            } else {
                // This branch stands for `SetFloat` only because it is the last of the four
                // labels; a further label above would need its own branch.
                if (now) return animator->SetFloat(name, info.aniFloatValue);
                StartRoutine(SetFloatFunc(info.delayTime, animator, name, info.aniFloatValue));
            }
            return;
        }
        case FuntionType::SetPlay: {
            // The system is also looked up at the event, and the routine keeps that one.
            const auto system = SceneObjectOf(info.sceneObject, "target", *this).GetComponent<ParticleSystem>();
            if (!system) return;
            if (now) return system->Play();
            StartRoutine(SetPlayFunc(info.delayTime, system));
            return;
        }
    }
}

}  // namespace gamehost
