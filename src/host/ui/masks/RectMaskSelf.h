#pragma once

#include "engine/ui/Clipper.h"

namespace gamehost {

class Graphic;

/// Clips the graphic on its own object, and whatever clippables it is given, to its rectangle less `padding`
/// within every running rectangular mask above it, of the toolkit's kind and of its own. Unlike the toolkit's mask
/// it leaves the graphics below it alone. Pointers outside that rectangle miss what lies below it.
class RectMaskSelf : public Clipper {
public:
    /// Outermost first.
    using Masks = std::vector<Handle<Clipper>>;

    /// Taken from its own object at each enable.
    Handle<Graphic> maskableGraphic;

    /// Left, bottom, right and top.
    Vector4 padding() const { return Padding; }
    void SetPadding(Vector4 insets);
    /// Whole numbers, at least 0.
    Vector2 softness() const { return Softness; }
    void SetSoftness(Vector2 softness);

    /// In the local space of its outermost canvas, and of that canvas's root.
    Rect canvasRect();
    Rect rootCanvasRect();
    /// The outermost canvas on its object and above it; null without one.
    Canvas* OuterCanvas();

    /// The corners of `t` in the local space of `c`: the zero rectangle without a canvas.
    static Rect GetCanvasRect(const RectTransform& t, const Canvas* c);
    /// Empties `masks` and fills it with the running masks of both kinds from the outermost down to `clipper`
    /// itself, leaving out those above a canvas that sorts on its own.
    static void GetRectMasksForClip(const Clipper& clipper, Masks& masks);
    /// What the masks, each less its padding, have in common, and whether that is anything: an invalid
    /// rectangle is the zero one.
    static std::pair<Rect, bool> FindCullAndClipWorldRect(const Masks& rectMaskParents);

    /// Once per update of the canvases, and when scripts ask.
    void PerformClipping() override;
    virtual void UpdateClipSoftness();
    /// Takes a component that is a `Clippable`, and ignores any other. Removing gives it back its unclipped state.
    void AddClippable(Component* clippable);
    void RemoveClippable(Component* clippable);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAncestryChanged() override;

private:
    /// Gives every target back its unclipped state and forgets it.
    void ReleaseTargets();
    template <class Visit>
    void ForEachClipTarget(const Visit& visit) const;

    Handle<Canvas> m_Canvas;
    int m_canvasVersion = -1;
    std::vector<Handle<Graphic>> m_MaskableTargets;
    std::vector<Handle<Component>> m_ClipTargets;
    bool m_ShouldRecalculateClipRects = true;
    Masks m_Clippers;
    Rect m_LastClipRectCanvasSpace;
    bool m_ForceClip = false;
};

}  // namespace gamehost
