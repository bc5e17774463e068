#include "engine/ui/widgets/Selectable.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"

namespace gamehost {

Selectable::Selectable()
    : m_colors{.Highlighted = {0.96f, 0.96f, 0.96f},
               .Pressed = {0.78f, 0.78f, 0.78f},
               .Disabled = {0.78f, 0.78f, 0.78f, 0.5f}} {}

bool Selectable::IsInteractable() const {
    return IsActiveAndEnabled() && m_interactable && CanvasGroup::EffectOn(Owner()).interactable;
}

void Selectable::SetTargetGraphic(const Handle<Graphic>& graphic) {
    ClearTarget();
    m_target = graphic;
    Show(0);
}

void Selectable::SetTransition(Transition transition) {
    ClearTarget();
    m_transition = transition;
    Show(0);
}

void Selectable::Select() {
    EventSystem::SetSelected(&Owner());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_hovered = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    m_pressed = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pressed = false;
    ShowState();
}

void Selectable::OnSelect() {
    m_selected = true;
    ShowState();
}

void Selectable::OnDeselect() {
    m_selected = false;
    ShowState();
}

void Selectable::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("Interactable", m_interactable);
    fields("TargetGraphic", m_target);
    fields("Transition", m_transition);
    fields("Colors", m_colors);
    fields("Sprites", m_sprites);
    fields("FadeDuration", FadeDuration);
}

void Selectable::ListMethods(Methods& methods) {
    UIComponent::ListMethods(methods);
    methods("SetInteractable", [this](bool interactable) { SetInteractable(interactable); });
    methods("Select", [this] { Select(); });
}

void Selectable::OnCreate() {
    if (!m_target) m_target = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Show(0);
}

void Selectable::OnDisable() {
    m_hovered = m_pressed = m_selected = false;
    ClearTarget();
    if (EventSystem::Selected().Get() == &Owner()) EventSystem::SetSelected(nullptr);
}

template <class T>
const T& Selectable::ForState(const StateValues<T>& values) const {
    if (!IsInteractable()) return values.Disabled;
    if (m_pressed) return values.Pressed;
    if (m_hovered) return values.Highlighted;
    return m_selected ? values.Selected : values.Normal;
}

void Selectable::Show(float fadeSeconds) {
    if (!IsActiveAndEnabled() || !m_target) return;
    if (m_transition == Transition::Tint) m_target->FadeTint(ForState(m_colors), fadeSeconds);
    if (const auto image = m_target.As<Image>(); image && m_transition == Transition::Sprite)
        image->SetOverrideSprite(ForState(m_sprites));
}

void Selectable::ClearTarget() const {
    if (m_target && m_transition == Transition::Tint) m_target->FadeTint({}, 0);
    if (const auto image = m_target.As<Image>(); image && m_transition == Transition::Sprite)
        image->SetOverrideSprite(nullptr);
}

}  // namespace gamehost
