#pragma once

#include "engine/ui/UIComponent.h"

namespace gamehost {

/// What an object asks for along one axis. A negative figure is no opinion.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its share of the space that is left once everything has its preferred size.
    float flexible = -1;
};

/// For a component that knows how large its object wants to be. It calls `Layout::MarkDirty` when that changes.
class LayoutSource {
public:
    /// Widths are settled before any height is asked for, so a height may depend on the rectangle's width.
    virtual LayoutSizes Measure(Axis axis) = 0;
    /// Among the sources of one object the highest priority with an opinion decides, then the largest figure.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// A component that sizes its own rectangle or places those of its children.
class LayoutController : public UIComponent {
public:
    void OnFieldsChanged() override;

protected:
    LayoutController() = default;

    void OnEnable() override;
    void OnDisable() override;

    /// Those of an object that size its own rectangle run first.
    virtual bool PlacesChildren() const = 0;
    virtual void Arrange(Axis axis) = 0;

private:
    friend class Layout;
};

/// Arranges, before each frame is drawn, the hierarchies in which something changed.
class Layout {
public:
    /// The object's wishes or its children changed.
    static void MarkDirty(SceneObject& object);
    /// What the object's sources ask for together: nothing is negative, and `preferred` is at least `min`.
    static LayoutSizes Measure(const SceneObject& object, Axis axis);

    /// Arranges everything at and below the object at once, for code that needs the sizes now.
    static void Rebuild(SceneObject& root);
    static void RebuildDirty();

private:
    static bool PlacesChildren(const SceneObject* object);
    static void Arrange(SceneObject& object, Axis axis, bool everything);
    static void Run(SceneObject& root, bool everything);
};

}  // namespace gamehost
