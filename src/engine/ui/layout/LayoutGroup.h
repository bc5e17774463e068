#pragma once

#include "engine/ui/layout/Layout.h"

namespace gamehost {

/// Places the active children that have a rectangle, and asks for the room that they need.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    /// Left, bottom, right, top.
    Vector4 Padding() const { return m_padding; }
    void SetPadding(Vector4 padding) { SetField(m_padding, padding); }
    /// Where the children lie when they do not fill the rectangle.
    Alignment ChildAlignment() const { return m_alignment; }
    void SetChildAlignment(Alignment alignment) { SetField(m_alignment, alignment); }

    void Describe(Fields& fields) override;

protected:
    LayoutGroup() = default;

    std::vector<RectTransform*> Members() const;
    /// Of both sides together.
    float PaddingAlong(Axis axis) const { return m_padding[axis] + m_padding[axis + 2]; }
    /// What the padding leaves of the rectangle.
    float Room(Axis axis) const { return GetRect().Size()[axis] - PaddingAlong(axis); }
    /// The share of spare room that goes to the left of, or above, what is aligned.
    float Lean(Axis axis) const;
    /// From the left or top edge to where something of that length begins.
    float StartOf(Axis axis, float length) const;

private:
    bool PlacesChildren() const final { return true; }

    Vector4 m_padding{};
    Alignment m_alignment = Alignment::TopLeft;
};

}  // namespace gamehost
