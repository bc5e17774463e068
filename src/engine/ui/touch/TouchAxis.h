#pragma once

#include <string>

#include "engine/input/KeyEvent.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace gamehost {

/// One axis of a touch control: turns a normalised input, from -1 to 1, into a value, a speed value and a
/// direction state, and may move or turn a target by its speed value. Main thread only.
class TouchAxis {
public:
    /// Down states last the frame in which the threshold is crossed, press states while the value holds.
    enum class AxisState {
        None,
        Down,
        Press,
        Up,
        DownUp,
        DownDown,
        DownLeft,
        DownRight,
        PressUp,
        PressDown,
        PressLeft,
        PressRight
    };
    /// When the direct action runs: as the direction is first reached, or for as long as it is held.
    enum class ActionOn { Down, Press };
    enum class DirectAction { None, Rotate, RotateLocal, Translate, TranslateLocal };
    enum class AxisInfluenced { X, Y, Z };

    std::string name;
    KeyCode positivekey = KeyCode::None;
    KeyCode negativeKey = KeyCode::None;
    bool enable = true;
    bool invertedAxis = false;
    /// Of the absolute value, for the direction states.
    float axisThreshold = 0.5f;
    /// With inertia the value falls back to 0 at `gravity` a second once the input stops.
    bool isEnableInertia = false;
    float gravity = 2;
    float speed = 1;
    ActionOn actionOn = ActionOn::Press;
    DirectAction actionType = DirectAction::None;
    AxisInfluenced axisInfluenced = AxisInfluenced::X;
    Handle<Transform> directTransform;

    AxisState axisState = AxisState::None;

    TouchAxis() = default;
    TouchAxis(std::string name, KeyCode positive, KeyCode negative)
        : name(std::move(name)), positivekey(positive), negativeKey(negative) {}

    float Value() const { return m_value; }
    /// The value times the speed and the frame time of the last update.
    float SpeedValue() const { return m_speedValue; }
    /// The value and the speed value to 0.
    void ResetAxis();

    /// `input` counts while a drag runs; otherwise, with `keys`, the keys give -1 or 1.
    void UpdateAxis(float input, bool dragging, bool keys = true);
    /// Brings a value with inertia back toward 0 while nothing holds it.
    void ApplyGravity();
    /// Moves or turns the target by the speed value.
    void DoDirectAction() const;
    /// The target's angle about the influenced axis, in degrees; 0 without a target.
    float GetAngle() const;
    void InitAxis() { m_startAngle = GetAngle(); }
    float StartAngle() const { return m_startAngle; }

    void Describe(Fields& fields);

private:
    float m_value = 0;
    float m_speedValue = 0;
    float m_startAngle = 0;
    bool m_held = false;
};

}  // namespace gamehost
