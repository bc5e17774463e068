/*
 * Turns a drag or a pair of keys into an axis value, scales that into a speed value for the frame,
 * and applies the speed value to a target transform. UpdateAxis has to run before ApplyGravity in
 * a frame, because it sets the held flag that decides whether the value may fall. DoDirectAction
 * then uses the speed value the two have left.
 */
#include "engine/ui/touch/TouchAxis.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace gamehost {

void TouchAxis::ResetAxis() {
    m_value = m_speedValue = 0;
    m_held = false;
}

// A drag takes precedence: the keys are read only without one. Both keys together cancel to 0 and
// do not count as holding the axis.
void TouchAxis::UpdateAxis(float input, bool dragging, bool keys) {
    m_held = enable && dragging;
    // Clamping would let a NaN through, so input that is not finite becomes 0 first.
    float target = enable && dragging && std::isfinite(input) ? std::clamp(input, -1.0f, 1.0f) : 0;
    if (enable && !dragging && keys) {
        const int pressed = (Input::GetKey(positivekey) ? 1 : 0) - (Input::GetKey(negativeKey) ? 1 : 0);
        if (pressed != 0) {
            target = static_cast<float>(pressed);
            m_held = true;
        }
    }
    if (invertedAxis) target = -target;
    // With inertia and nothing held, the old value stays for ApplyGravity to lower; otherwise a
    // release sets it to 0 at once.
    if (m_held || !isEnableInertia) m_value = target;
    m_speedValue = m_value * speed * Time::Delta();
}

void TouchAxis::ApplyGravity() {
    if (m_held || !isEnableInertia || m_value == 0) return;
    const float fall = gravity * Time::Delta();
    // The bound at 0 keeps the fall from swinging to the other sign: with gravity 2 and frames of
    // 0.1 s, 0.3 goes to 0.1 and then to 0.
    m_value = m_value > 0 ? std::max(m_value - fall, 0.0f) : std::min(m_value + fall, 0.0f);
    m_speedValue = m_value * speed * Time::Delta();
}

void TouchAxis::DoDirectAction() const {
    if (!directTransform || actionType == DirectAction::None) return;
    Vector3 axis{};
    axis[static_cast<int>(axisInfluenced)] = 1;
    Transform& target = *directTransform;
    switch (actionType) {
        case DirectAction::Rotate:
            // Multiplying from the left turns about the world's axis; RotateLocal multiplies from
            // the right and so turns about the target's own.
            target.SetRotation(FromEulerAngles(axis * m_speedValue) * target.Rotation());
            break;
        case DirectAction::RotateLocal:
            target.SetLocalRotation(target.LocalRotation() * FromEulerAngles(axis * m_speedValue));
            break;
        case DirectAction::Translate: target.SetPosition(target.Position() + axis * m_speedValue); break;
        case DirectAction::TranslateLocal:
            target.SetPosition(target.Position() + target.Rotation() * axis * m_speedValue);
            break;
        case DirectAction::None: break;
    }
}

float TouchAxis::GetAngle() const {
    if (!directTransform) return 0;
    return directTransform->LocalEulerAngles()[static_cast<int>(axisInfluenced)];
}

void TouchAxis::Describe(Fields& fields) {
    fields("name", name);
    fields("positivekey", positivekey);
    fields("negativeKey", negativeKey);
    fields("enable", enable);
    fields("invertedAxis", invertedAxis);
    fields("axisThreshold", axisThreshold);
    fields("isEnableInertia", isEnableInertia);
    fields("gravity", gravity);
    fields("speed", speed);
    fields("actionOn", actionOn);
    fields("actionType", actionType);
    fields("axisInfluenced", axisInfluenced);
    fields("directTransform", directTransform);
}

}  // namespace gamehost
