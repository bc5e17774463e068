#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// What both particle-event relays share: a script event named by the relay and a list of actions run in order,
/// each at once or after its own delay. A delayed action keeps what it found when the event came, and does
/// nothing once its target has gone; it ends with the relay.
class ParticleEventRelay : public Behaviour {
public:
    enum class FuntionType { SetActive, SetParent, SetTrigger, SetBool, SetInt, SetFloat, SetPlay };

    struct SceneObjectInfo {
        /// Acted on only when it is a scene object.
        Handle<Object> sceneObject;
        /// Seconds; 0 or less acts at once.
        float delayTime = 0;
        /// The new parent for `SetParent`.
        Handle<Object> sceneObjectParent;
        FuntionType functionName = FuntionType::SetActive;
        /// For `SetActive` and `SetBool`.
        bool activeValue = false;
        /// The animator parameter of `SetTrigger`, `SetBool`, `SetInt` and `SetFloat`.
        std::string aniName;
        int aniIntValue = 0;
        float aniFloatValue = 0;

        void Describe(Fields& fields);
    };

    std::vector<SceneObjectInfo> allObjects;
    /// The argument of the script event; empty for none.
    std::string event_sender;

    void Describe(Fields& fields) override;

protected:
    /// Raises the event with `event_sender` and runs the actions. A target that is missing or no scene object,
    /// or a parent that is no scene object, is an error that ends the pass; a target without the animator or
    /// particle system that its action needs is passed over.
    void Relay(const std::string& event);

private:
    void Run(const SceneObjectInfo& info);
};

}  // namespace gamehost
