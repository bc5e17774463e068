#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/RunningBehaviours.h"
#include "engine/ui/RectTransform.h"

namespace gamehost {

class Canvas;

/// A behaviour on an object with a rectangle; it gives its object one. A derived class that overrides
/// a life-cycle step or a note calls the inherited one.
class UIComponent : public Behaviour {
public:
    RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }
    const Rect& GetRect() const { return GetRectTransform().GetRect(); }

    /// The nearest canvas on this object or above it; null without one.
    Canvas* GetCanvas() const;

protected:
    UIComponent() = default;

    /// The rectangle's size or pivot changed. A note like `OnMoved`: it must only mark things stale.
    virtual void OnResized() {}

    /// For a setter: stores the value and, when it is a new one, calls `OnFieldsChanged`.
    template <class T>
    void SetField(T& field, const std::type_identity_t<T>& value) {
        if constexpr (std::derived_from<T, HandleBase>) {
            // A destroyed object equals none, yet what was made for it is stale.
            if (field.Identity() == value.Identity()) return;
        } else if (field == value) {
            return;
        }
        field = value;
        OnFieldsChanged();
    }

private:
    friend RectTransform;

    void OnAttached() final { RectTransform::Require(Owner()); }
};

}  // namespace gamehost
