#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/Graphic.h"

namespace gamehost {

void Toggle::SetCheckmark(const Handle<Graphic>& graphic) {
    m_checkmark = graphic;
    ShowCheckmark(0);
}

void Toggle::SetGroup(const Handle<ToggleGroup>& group) {
    LeaveGroup();
    m_group = group;
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData&) {
    const bool held = m_on && m_group && m_group->IsEnabled() && !m_group->AllowSwitchOff;
    if (IsInteractable() && !held) SetOn(!m_on);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("IsOn", m_on);
    fields("Checkmark", m_checkmark);
    fields("Group", m_group);
    fields("OnValueChanged", OnValueChanged);
}

void Toggle::ListMethods(Methods& methods) {
    Selectable::ListMethods(methods);
    methods("SetOn", [this](bool on) { SetOn(on); });
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckmark(0);
    JoinGroup();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::Switch(bool on, bool notify) {
    if (std::exchange(m_on, on) == on) return;
    ShowCheckmark(FadeDuration);
    SwitchOthersOff(notify);
    if (notify) OnValueChanged.Invoke(on);
}

void Toggle::ShowCheckmark(float fadeSeconds) const {
    if (m_checkmark) m_checkmark->FadeTint({1, 1, 1, m_on ? 1.0f : 0.0f}, fadeSeconds);
}

void Toggle::JoinGroup() {
    if (m_group) m_group->m_members.emplace_back(this);
    SwitchOthersOff(true);
}

void Toggle::LeaveGroup() const {
    if (m_group) std::erase_if(m_group->m_members, [this](const auto& member) { return member.Get() == this; });
}

void Toggle::SwitchOthersOff(bool notify) const {
    if (!m_group || !m_group->IsEnabled()) return;
    for (const Handle<Toggle>& other : std::vector(m_group->m_members))
        if (m_on && other && other.Get() != this) other->Switch(false, notify);
}

}  // namespace gamehost
