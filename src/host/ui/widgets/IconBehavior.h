#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

class PointerEventData;

/// Lets a copy of the child "Icon" be dragged over the main canvas, and tells scripts, by the name of its own
/// object, of each release ("EVT_DRAG_ICON_END") and click ("EVT_POINTER_CLICK").
class IconBehavior final : public Behaviour {
public:
    void OnDrag(PointerEventData& data);
    /// The event's second text is a JSON object with a member "1" under the name of each graphic that lies there.
    void OnPointerUp(PointerEventData& data);
    void OnPointerClick(PointerEventData& data);

private:
    void OnCreate() override { m_icon = Owner().FindChild("Icon"); }
    void OnStart() override;
    void OnDisable() override { DropCopy(); }

    void DropCopy();

    Handle<SceneObject> m_icon;
    Handle<SceneObject> m_iconDrag;
};

}  // namespace gamehost
