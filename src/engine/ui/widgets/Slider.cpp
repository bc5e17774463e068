#include "engine/ui/widgets/Slider.h"

#include "engine/ui/Image.h"

namespace gamehost {

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    if (Value() != before) OnValueChanged.Invoke(Value());
}

void Slider::SetValueWithoutNotify(float value) {
    m_value = Allowed(value);
    PlaceParts();
}

float Slider::NormalizedValue() const {
    return Saturate((Value() - m_min) / (m_max - m_min));
}

void Slider::Describe(Fields& fields) {
    Track::Describe(fields);
    fields("Value", m_value);
    fields("MinValue", m_min);
    fields("MaxValue", m_max);
    fields("WholeNumbers", m_wholeNumbers);
    fields("FillRect", m_fill);
}

void Slider::ListMethods(Methods& methods) {
    Track::ListMethods(methods);
    methods("SetValue", [this](float value) { SetValue(value); });
}

float Slider::Allowed(float value) const {
    return std::fmin(std::fmax(m_wholeNumbers ? std::round(value) : value, m_min), m_max);
}

void Slider::PlaceParts() {
    const float fraction = NormalizedValue();
    Span(HandleRect(), fraction, fraction);

    const Handle<Image> image = m_fill ? m_fill->GetComponent<Image>() : nullptr;
    const bool filled = image && image->Type() == ImageType::Filled;
    if (filled) image->SetFillAmount(fraction);
    Span(m_fill, 0, filled ? 1 : fraction);
}

}  // namespace gamehost
