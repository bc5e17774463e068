#pragma once

#include "engine/ui/layout/Layout.h"

namespace gamehost {

/// Overrides what its object asks of a layout. Each vector is a width and a height; a negative one is left alone.
class LayoutElement final : public UIComponent, public LayoutSource {
public:
    Vector2 MinSize() const { return m_min; }
    void SetMinSize(Vector2 size) { SetField(m_min, size); }
    Vector2 PreferredSize() const { return m_preferred; }
    void SetPreferredSize(Vector2 size) { SetField(m_preferred, size); }
    Vector2 FlexibleSize() const { return m_flexible; }
    void SetFlexibleSize(Vector2 shares) { SetField(m_flexible, shares); }
    /// The parent's layout leaves the object where it is.
    bool IgnoresLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetField(m_ignoreLayout, ignore); }

    LayoutSizes Measure(Axis axis) override { return {m_min[axis], m_preferred[axis], m_flexible[axis]}; }
    int LayoutPriority() const override { return 1; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { Layout::MarkDirty(Owner()); }

private:
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override { OnFieldsChanged(); }

    Vector2 m_min{-1};
    Vector2 m_preferred{-1};
    Vector2 m_flexible{-1};
    bool m_ignoreLayout = false;
};

}  // namespace gamehost
