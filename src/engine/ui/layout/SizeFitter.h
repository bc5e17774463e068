#pragma once

#include "engine/ui/layout/Layout.h"

namespace gamehost {

enum class FitMode { None, Min, Preferred };

/// Sizes its rectangle, about the pivot, to what the label, image or layout on its object asks for.
class SizeFitter final : public LayoutController {
public:
    FitMode Horizontal() const { return m_horizontal; }
    void SetHorizontal(FitMode mode) { SetField(m_horizontal, mode); }
    FitMode Vertical() const { return m_vertical; }
    void SetVertical(FitMode mode) { SetField(m_vertical, mode); }

    void Describe(Fields& fields) override;

private:
    bool PlacesChildren() const override { return false; }
    void Arrange(Axis axis) override;

    FitMode m_horizontal = FitMode::None;
    FitMode m_vertical = FitMode::None;
};

}  // namespace gamehost
