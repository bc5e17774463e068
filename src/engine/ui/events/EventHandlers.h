#pragma once

#include "engine/ui/events/PointerEventData.h"

// A behaviour takes events by deriving from these. An event goes to the nearest object, from the graphic that was
// hit upwards, that has a running handler of its kind, and there to every such handler, each in its own guard.

namespace gamehost {

/// Unlike the others, reaches every object above the graphic that was hit.
class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}

protected:
    ~HoverHandler() = default;
};

/// The release comes wherever the pointer is, and early when another object takes the pointer away for a drag.
class PressHandler {
public:
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}

protected:
    ~PressHandler() = default;
};

/// Pressed and released on the same object.
class ClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& pointer) = 0;

protected:
    ~ClickHandler() = default;
};

/// A press that moves far enough becomes a drag, which this object then holds until the release.
class DragHandler {
public:
    /// At the press that may become a drag.
    virtual void OnPrepareDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& pointer) = 0;
    virtual void OnEndDrag(PointerEventData&) {}

protected:
    ~DragHandler() = default;
};

/// A drag ended over the object.
class DropHandler {
public:
    virtual void OnDrop(PointerEventData& pointer) = 0;

protected:
    ~DropHandler() = default;
};

/// The mouse wheel.
class ScrollHandler {
public:
    virtual void OnScroll(PointerEventData& pointer) = 0;

protected:
    ~ScrollHandler() = default;
};

/// One object at a time is selected: the last one pressed that has such a handler.
class SelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~SelectionHandler() = default;
};

}  // namespace gamehost
