#include "engine/ui/widgets/Scrollbar.h"

namespace gamehost {

void Scrollbar::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    if (Value() != before) OnValueChanged.Invoke(Value());
}

void Scrollbar::SetValueWithoutNotify(float value) {
    m_value = value;
    PlaceParts();
}

void Scrollbar::SetSize(float size) {
    m_size = size;
    PlaceParts();
}

void Scrollbar::Describe(Fields& fields) {
    Track::Describe(fields);
    fields("Value", m_value);
    fields("Size", m_size);
}

void Scrollbar::MoveHandleCenter(float fraction) {
    if (Size() < 1) SetValue((fraction - Size() / 2) / (1 - Size()));
}

}  // namespace gamehost
