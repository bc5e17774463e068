#pragma once

#include <memory>

#include "engine/ui/UIComponent.h"
#include "engine/ui/touch/TouchAxis.h"

namespace gamehost {

class Canvas;

/// The base of the on-screen touch controls: their visible and activated flags, the drag flag, two axes, and a
/// state update each frame while activated. It adds a canvas group to its object when there is none, which the
/// activated flag makes block or pass pointers. Main thread only.
class TouchBase : public UIComponent {
public:
    bool isVisible = true;
    bool isActivated = true;
    /// Lets the axes' keys stand in for a drag.
    bool enableKeySimulation = true;
    bool isOnDrag = false;
    std::shared_ptr<TouchAxis> axisX =
        std::make_shared<TouchAxis>("Horizontal", KeyCode::RightArrow, KeyCode::LeftArrow);
    std::shared_ptr<TouchAxis> axisY =
        std::make_shared<TouchAxis>("Vertical", KeyCode::UpArrow, KeyCode::DownArrow);

    /// The root canvas above it; null without one.
    Canvas* RootCanvas() const;
    /// The topmost graphic under a screen pixel, or none.
    static Handle<SceneObject> GetFirstUIElement(Vector2 pixel);

    /// Shows or hides the images; makes the canvas group block pointers exactly while activated.
    virtual void SetVisible();
    /// Only the latter.
    virtual void SetActivated();

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnCreate() override;
    void OnStart() override;

    /// Each frame, while activated.
    virtual void UpdateState() {}
    /// Screen pixels in the units of the root canvas.
    float ScaleFactor() const;
    /// Gives the axes their input and their gravity.
    void UpdateAxes(Vector2 input);
    /// Shortens an offset to the radius; nothing is left of it without a radius.
    static Vector2 ClampToRadius(Vector2 offset, float radius);
};

}  // namespace gamehost
