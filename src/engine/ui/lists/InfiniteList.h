#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace gamehost {

class ScrollRect;

enum class ListDirection { Top, Bottom, Left, Right };

/// A list whose entries each have a height of their own, shown through the scroll view of its object with only
/// the items in view, which pulls for more when the content is dragged past an end and let go. Heights are
/// asked once an entry, up to the next `InitData` or `ApplyToData`, and cut to whole units; a height of 0 or less
/// is the template's, and one that is no number or beyond `kMaxHeight` either way throws.
/// Fills and pulls call out, and may change the list. Main thread only.
class InfiniteList : public UIComponent, public DragHandler {
public:
    using FillItem = Action<int, Handle<SceneObject>>;
    using HeightItem = Callback<struct HeightItemKind, double(int)>;
    using PullItem = Action<ListDirection>;

    Handle<SceneObject> itemTemplate;
    /// Between neighbours.
    float spacing = 0;
    /// How far past an end a drag must take the content.
    float pullDistance = 60;

    /// With (index, item object), as an entry comes into view.
    FillItem onFill;
    HeightItem onHeight;
    /// Once a drag that went far enough past an end is let go.
    PullItem onPull;

    /// In units, either way.
    static constexpr double kMaxHeight = 2'147'483'647;
    /// Each entry keeps its height.
    static constexpr int kMaxEntries = 10'000'000;
    /// Items in view at once; entries of no height could otherwise all be.
    static constexpr int kMaxShown = 10'000;

    /// Shows so many entries from the start. Throws for a negative count, or one above the most.
    void InitData(int count);
    /// The list now has `count` entries, `newCount` of which came at the edge `direction`; the entries in view
    /// stay where they are.
    void ApplyToData(int count, int newCount, ListDirection direction);
    int Count() const { return static_cast<int>(m_heights.size()); }

    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;
    void OnLateFrame() override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    struct Shown {
        int index;
        Handle<SceneObject> item;
    };

    bool Vertical() const;
    Axis Along() const { return Vertical() ? kAxisY : kAxisX; }
    RectTransform* Content() const;
    /// How far the content has moved toward later entries.
    float Offset() const;
    void SetOffset(float offset);
    /// Where an entry begins along the content.
    float Begin(int index) const { return m_starts[index]; }
    void AskHeights(int count);
    /// How far past the start (negative) or the end (positive) the content lies.
    float Overshoot() const;
    void Refresh();
    void Park(const Handle<SceneObject>& item);
    void Place(const Shown& shown) const;

    Handle<ScrollRect> m_scroll;
    std::vector<float> m_heights;
    /// One more than the heights: each entry's beginning, and the end.
    std::vector<float> m_starts{0};
    std::vector<Shown> m_shown;
    std::vector<Handle<SceneObject>> m_parked;
    std::vector<Shown> m_fills;
    float m_furthest = 0;
};

}  // namespace gamehost
