/*
 * Keeps the options and the chosen index, shows the choice in the caption, and holds the list
 * object that DropdownList builds while it is open.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/DropdownList.h"

namespace gamehost {

void Dropdown::Option::Describe(Fields& fields) {
    fields("Text", Text);
    fields("Image", Image);
}

void Dropdown::AddOption(std::string text, const Handle<Sprite>& image) {
    m_options.push_back({std::move(text), image});
    OnFieldsChanged();
}

void Dropdown::SetValue(int index) {
    // Compares indexes after limiting: with three options, SetValue(9) chooses 2, and repeating it
    // notifies nobody.
    const int before = Value();
    SetValueWithoutNotify(index);
    if (Value() != before) OnValueChanged.Invoke(Value());
}

void Dropdown::Open() {
    // DropdownList copies the template and expects the copy to be inactive until it is filled.
    if (Template) Template->Owner().SetActive(false);
    if (!m_list && IsInteractable() && GetCanvas()) m_list = DropdownList::Open(*this);
}

void Dropdown::Close() {
    // Emptying the handle first makes IsOpen false at once and a nested Close harmless.
    const Handle<SceneObject> list = std::exchange(m_list, {});
    if (!list) return;
    list->Destroy();
    list->SetActive(false);
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("Options", m_options);
    fields("Value", m_value);
    fields("CaptionText", m_captionText);
    fields("CaptionImage", m_captionImage);
    fields("Template", Template);
    fields("OnValueChanged", OnValueChanged);
}

void Dropdown::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    DropdownList::ShowOption(m_options.empty() ? Option() : m_options[Value()], m_captionText, m_captionImage);
}

void Dropdown::OnDisable() {
    // The list hangs under the root canvas, not under this object, so it has to be closed
    // explicitly.
    Close();
    Selectable::OnDisable();
}

int Dropdown::Allowed(int index) const {
    // The cast comes before the subtraction: without options the limit is -1, which the outer max
    // lifts to 0, where an unsigned size would wrap.
    return std::max(0, std::min(index, static_cast<int>(m_options.size()) - 1));
}

}  // namespace gamehost
