#pragma once

#include "engine/ui/widgets/Track.h"

namespace gamehost {

/// A handle that covers a share of its track and stands for a place along it, from 0 to 1, as a scroll view
/// shows it; each change goes to `OnValueChanged`.
class Scrollbar final : public Track {
public:
    /// From 0 to 1.
    float Value() const { return Saturate(m_value); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The share of the way that the handle covers.
    float Size() const { return Saturate(m_size); }
    void SetSize(float size);

    void Describe(Fields& fields) override;

private:
    float HandleStart() const { return Value() * (1 - Size()); }
    void PlaceParts() override { Span(HandleRect(), HandleStart(), HandleStart() + Size()); }
    float HandleCenter() const override { return HandleStart() + Size() / 2; }
    void MoveHandleCenter(float fraction) override;

    float m_value = 0;
    float m_size = 0.2f;
};

}  // namespace gamehost
