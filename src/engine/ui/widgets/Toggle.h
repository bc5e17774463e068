#pragma once

#include "engine/scene/EngineEvent.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace gamehost {

/// On or off, switched by a click; in a group, one switched on switches the others off. Each change goes to
/// `OnValueChanged`.
class Toggle : public Selectable, public ClickHandler {
public:
    EngineEvent<bool> OnValueChanged;

    bool IsOn() const { return m_on; }
    void SetOn(bool on) { Switch(on, true); }
    void SetOnWithoutNotify(bool on) { Switch(on, false); }
    /// Shows while the toggle is on.
    const Handle<Graphic>& Checkmark() const { return m_checkmark; }
    void SetCheckmark(const Handle<Graphic>& graphic);
    const Handle<ToggleGroup>& Group() const { return m_group; }
    void SetGroup(const Handle<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& pointer) override;
    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Switch(bool on, bool notify);
    void ShowCheckmark(float fadeSeconds) const;
    void JoinGroup();
    void LeaveGroup() const;
    void SwitchOthersOff(bool notify) const;

    bool m_on = false;
    Handle<Graphic> m_checkmark;
    Handle<ToggleGroup> m_group;
};

}  // namespace gamehost
