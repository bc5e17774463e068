#pragma once

#include "engine/scene/EngineEvent.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/touch/TouchBase.h"

namespace gamehost {

/// The stick with which the player aims skills. A static one stays where it was put; a dynamic one is hidden
/// until a touch begins in its area, appears there and takes that finger. The thumb follows the finger within
/// the radius, in the units of the canvas, and the axes give its offset over the radius; while they are not both
/// 0, the move events come every frame, and the direction events tell when an axis crosses its threshold and how
/// long it stays beyond. Main thread only.
class SkillJoystick : public TouchBase, public HoverHandler, public PressHandler, public DragHandler {
public:
    enum class JoystickType { Dynamic, Static };
    enum class RadiusBase { Width, Height };
    enum class JoystickArea {
        UserDefined,
        FullScreen,
        Left,
        Right,
        Top,
        Bottom,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight
    };

    struct OnMoveStartHandler : EngineEvent<> {};
    struct OnMoveHandler : EngineEvent<Vector2> {};
    struct OnMoveEndHandler : EngineEvent<> {};
    struct OnTouchStartHandler : EngineEvent<> {};
    struct OnTouchUpHandler : EngineEvent<> {};

    OnMoveStartHandler onMoveStart;
    /// The axis values.
    OnMoveHandler onMove;
    /// The axis speed values.
    EngineEvent<Vector2> onMoveSpeed;
    OnMoveEndHandler onMoveEnd;
    OnTouchStartHandler onTouchStart;
    OnTouchUpHandler onTouchUp;
    EngineEvent<> OnDownUp;
    EngineEvent<> OnDownDown;
    EngineEvent<> OnDownLeft;
    EngineEvent<> OnDownRight;
    EngineEvent<> OnPressUp;
    EngineEvent<> OnPressDown;
    EngineEvent<> OnPressLeft;
    EngineEvent<> OnPressRight;

    JoystickType joystickType = JoystickType::Static;
    /// A dynamic stick may appear over a touch pad.
    bool allowJoystickOverTouchPad = false;
    RadiusBase radiusBase = RadiusBase::Width;
    Handle<RectTransform> thumb;
    JoystickArea joystickArea = JoystickArea::FullScreen;
    /// For `UserDefined`.
    Handle<RectTransform> userArea;
    /// From the centre, in the units of the canvas.
    Vector2 thumbPosition{};
    bool isDynamicActif = false;
    /// The input of this frame, and the axis values of the one before.
    Vector2 tmpAxis{};
    Vector2 OldTmpAxis{};
    bool isOnTouch = false;
    /// The thumb stays where it is let go, and the next drag goes on from there.
    bool isNoReturnThumb = false;
    /// The thumb's world position at the start and at each release.
    Vector2 noReturnPosition{};
    Vector2 noReturnOffset{};
    /// The thumb goes to the finger itself, not by how far the finger moved.
    bool isNoOffsetThumb = false;

    /// Half the width or the height of the control.
    float GetRadius() const;
    static int GetTouchCount();
    void SetVisible() override;

    void OnPointerEnter(PointerEventData& pointer) override;
    void OnPointerDown(PointerEventData& pointer) override;
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateState() override;

private:
    /// Shows a hidden dynamic stick where a touch began this frame, if its area and what lies there allow it.
    void PlaceAtTouch();
    /// The point in the root canvas's rectangle, when it lies in the area.
    std::optional<Vector2> InArea(Vector2 pixel) const;
    Vector2 ThumbWorldPosition() const;
};

}  // namespace gamehost
