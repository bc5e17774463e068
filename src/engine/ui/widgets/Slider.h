#pragma once

#include "engine/ui/widgets/Track.h"

namespace gamehost {

/// A value between two limits, set by dragging its handle along the track; each change goes to `OnValueChanged`.
class Slider : public Track {
public:
    /// Within the limits, and whole if that is asked for.
    float Value() const { return Allowed(m_value); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 at the lower limit to 1 at the upper.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(std::lerp(m_min, m_max, Saturate(fraction))); }

    float MinValue() const { return m_min; }
    void SetMinValue(float value) { SetField(m_min, value); }
    float MaxValue() const { return m_max; }
    void SetMaxValue(float value) { SetField(m_max, value); }
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole) { SetField(m_wholeNumbers, whole); }
    /// Is anchored from the start to the value or, with a filled image on it, filled that far.
    const Handle<RectTransform>& FillRect() const { return m_fill; }
    void SetFillRect(const Handle<RectTransform>& fill) { SetField(m_fill, fill); }

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

private:
    float Allowed(float value) const;
    void PlaceParts() override;
    const Handle<RectTransform>& MovingPart() const override { return HandleRect() ? HandleRect() : m_fill; }
    float HandleCenter() const override { return NormalizedValue(); }
    void MoveHandleCenter(float fraction) override { SetNormalizedValue(fraction); }

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    Handle<RectTransform> m_fill;
};

}  // namespace gamehost
