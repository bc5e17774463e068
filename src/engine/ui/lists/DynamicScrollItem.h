#pragma once

#include <memory>

#include "engine/ui/UIComponent.h"

namespace gamehost {

class DynamicScroll;

/// An entry of the data that a dynamic list shows; a list's own records derive from it.
struct DynamicScrollData {
    virtual ~DynamicScrollData() = default;
};

/// The component that the item template of a dynamic list carries, which the list binds to its entries.
class DynamicScrollItem : public UIComponent {
public:
    /// The list names each item it makes this, followed by its number.
    virtual std::string ObjectName() const { return "DynamicItem_"; }

    /// The list binds the item to an entry.
    virtual void UpdateScrollObject(const std::shared_ptr<DynamicScrollData>& item, int index);
    /// Each frame, with the item's centre in the viewport and its distance from the viewport's centre.
    virtual void SetPositionInViewport(Vector2 position, Vector2 distanceFromCenter);

    int CurrentIndex() const { return m_index; }
    Vector2 PositionInViewport() const { return m_position; }
    Vector2 DistanceFromCenter() const { return m_distance; }

protected:
    friend DynamicScroll;

    /// The list has made and named the item.
    virtual void OnNamed(DynamicScroll&) {}

private:
    int m_index = -1;
    Vector2 m_position{};
    Vector2 m_distance{};
};

}  // namespace gamehost
