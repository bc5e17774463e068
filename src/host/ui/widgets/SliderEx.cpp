#include "host/ui/widgets/SliderEx.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"

namespace gamehost {
namespace {

constexpr float kArrived = 0.001f;
constexpr float kFull = 0.9999f;

}  // namespace

float SliderEx::SliderValue() const {
    return m_slider->Value();
}

void SliderEx::SetSliderValue(float shown) const {
    m_slider->SetValue(shown);
}

void SliderEx::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("value", value);
    fields("fillSpeed", fillSpeed);
    fields("beginChangePending", beginChangePending);
    fields("previewFill", previewFill);
    fields("fullEffect", fullEffect);
    fields("showEffectWhenFull", showEffectWhenFull);
}

void SliderEx::OnStart() {
    m_slider = GetComponent<Slider>();
    value = std::min(value, 1.0f);
    SetSliderValue(value);
    ShowPreview();
    if (value >= kFull) ShowFullEffect(true);
}

void SliderEx::OnFrame() {
    if (!m_slider || !(std::abs(SliderValue() - value) > kArrived)) return;
    if (value != m_lastValue) {
        m_countdown = beginChangePending;
        ShowPreview();
    }
    if (m_countdown > 0) {
        m_countdown -= Time::Delta();
        return;
    }

    // A step that stopped just short would be the last, and the slider would never count as full.
    float shown = MoveTowards(SliderValue(), value, Time::Delta() * fillSpeed);
    if (std::abs(shown - value) <= kArrived) shown = value;
    SetSliderValue(shown);
    ShowFullEffect(shown >= kFull);
}

void SliderEx::ShowPreview() {
    m_lastValue = value;
    if (previewFill) previewFill->GetRectTransform().SetAnchorMax({value, 1});
}

void SliderEx::ShowFullEffect(bool full) const {
    if (showEffectWhenFull && fullEffect && fullEffect->IsActiveSelf() != full) fullEffect->SetActive(full);
}

}  // namespace gamehost
