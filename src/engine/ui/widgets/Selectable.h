#pragma once

#include "engine/ui/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace gamehost {

class Graphic;
class Sprite;

/// How a widget shows its state on its target graphic.
enum class Transition { None, Tint, Sprite };

/// One value for each state of a widget.
template <class T>
struct StateValues {
    T Normal;
    T Highlighted;
    T Pressed;
    T Selected;
    T Disabled;

    void Describe(auto& fields) {
        fields("Normal", Normal);
        fields("Highlighted", Highlighted);
        fields("Pressed", Pressed);
        fields("Selected", Selected);
        fields("Disabled", Disabled);
    }
    bool operator==(const StateValues&) const = default;
};

using StateColors = StateValues<Color>;
/// A state without a sprite shows the image's own.
using StateSprites = StateValues<Handle<Sprite>>;

/// The base of the widgets: it can be pressed, selected and disabled, and shows that.
class Selectable : public UIComponent, public HoverHandler, public PressHandler, public SelectionHandler {
public:
    Selectable();

    /// Its own switch; a canvas group above it may still disable it.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { SetField(m_interactable, interactable); }
    /// Whether it takes input now.
    bool IsInteractable() const;

    /// At creation, the graphic of its own object unless one is set.
    const Handle<Graphic>& TargetGraphic() const { return m_target; }
    void SetTargetGraphic(const Handle<Graphic>& graphic);
    Transition GetTransition() const { return m_transition; }
    void SetTransition(Transition transition);
    const StateColors& Colors() const { return m_colors; }
    void SetColors(const StateColors& colors) { SetField(m_colors, colors); }
    const StateSprites& Sprites() const { return m_sprites; }
    void SetSprites(const StateSprites& sprites) { SetField(m_sprites, sprites); }
    /// Seconds, whatever the time scale.
    float FadeDuration = 0.1f;

    void Select();
    /// For canvas groups: shows the state again.
    void ShowState() { Show(FadeDuration); }

    void OnPointerEnter(PointerEventData& pointer) override;
    void OnPointerExit(PointerEventData& pointer) override;
    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;
    void OnFieldsChanged() override { ShowState(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAncestryChanged() override { Show(0); }

private:
    template <class T>
    const T& ForState(const StateValues<T>& values) const;
    void Show(float fadeSeconds);
    /// Leaves the target as it would be without a widget.
    void ClearTarget() const;

    Handle<Graphic> m_target;
    Transition m_transition = Transition::Tint;
    StateColors m_colors;
    StateSprites m_sprites;
    bool m_interactable = true;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_selected = false;
};

}  // namespace gamehost
