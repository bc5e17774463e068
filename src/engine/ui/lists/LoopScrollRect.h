#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/lists/LoopScrollPrefabSource.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace gamehost {

class GridLayout;

/// A scroll view that shows `totalCount` entries with only the items in view: items that leave the view go back
/// to the prefab source, and items that come into view are taken from it and filled through `onRefreshItem`.
/// The content holds the live items alone, in the order of their indices, and moves by whole lines as they come
/// and go, so it never grows with the count. A line is a row of the vertical form and a column of the
/// horizontal form; a `GridLayout` on the content gives its length and how many share it, and places them.
/// Without a grid, the list places its items against the content's top (or left) edge, or with
/// `reverseDirection` its bottom (or right) one, where the content and its items are then anchored. Fills call
/// out, and may change the list or destroy items. Main thread only.
class LoopScrollRect : public ScrollRect {
public:
    using RefreshItem_Action = Callback<struct RefreshItemKind, void(Handle<SceneObject>, int)>;

    /// Items in use at once; a view that would need more shows fewer.
    static constexpr int kMaxLive = 10'000;

    int totalCount = 0;
    std::shared_ptr<LoopScrollPrefabSource> prefabSource = std::make_shared<LoopScrollPrefabSource>();
    /// For each item taken into use, once it is under the content, and for each item that `RefreshCells` fills.
    RefreshItem_Action onRefreshItem;
    /// The entries follow each other upward, or leftward, from the bottom or right of the content. A grid lays
    /// out from the top left alone, so a reversed list takes none.
    bool reverseDirection = false;

    // A negative count, a template that is no more than a point along the list, or a reversed list on a grid
    // throws.

    /// Lets go of the items and fills the view from the line of that index.
    void RefillCells(int offset = 0);
    /// Fills the view so that the entry `offset` before the last one ends it.
    void RefillCellsFromEnd(int offset = 0);
    /// Fills the live items again, in child order, and lets go of those at or past the count.
    void RefreshCells();
    /// Lets go of every item, and shows nothing.
    void ClearCells();
    /// Glides, at that many units a second, until the line of the entry begins the view.
    void ScrollToCell(int index, float speed);
    void ClearPool() { prefabSource->ClearPool(); }
    void SetPoolPos(Vector3 position) { prefabSource->SetPoolPos(position); }
    /// Each adds a line at its end, if one is left there, and gives the length that it took. The next frame may
    /// let go of it again, if it lies out of view.
    float NewItemAtStart();
    float NewItemAtEnd();
    /// Lays the content out at once, and brings the lines in line with the view.
    void Rebuild();
    /// Brings the lines in line with the view.
    void UpdateBounds();

    /// The first shown index, and one past the last.
    int ItemTypeStart() const { return m_start; }
    int ItemTypeEnd() const { return m_end; }

    void OnDrag(PointerEventData& pointer) override;
    void OnScroll(PointerEventData& pointer) override;
    void OnLateFrame() override;

    void Describe(Fields& fields) override;

protected:
    /// The axis along which the entries follow each other.
    explicit LoopScrollRect(Axis along) : m_along(along) {}

    float ContentLength(Axis axis) const override;
    float PositionAlong(Axis axis) const override;
    void ScrollAlong(Axis axis, float normalized) override;
    float ShownShare(Axis axis) const override;

private:
    /// Along the list, with 0 at the start of the view and growing toward later entries.
    struct Shape {
        float padStart;
        float padEnd;
        float cell;
        float spacing;
        int perLine;

        float Pitch() const { return cell + spacing; }
    };

    Handle<GridLayout> Grid() const;
    /// How many entries share a line: the grid's columns in the vertical form, its rows in the horizontal one.
    int PerLine() const;
    Shape Measure() const;
    void CheckCount() const;
    /// In the content, toward later entries.
    Vector2 Forward() const;
    /// How far the content has moved toward later entries.
    float Offset() const;
    void SetOffset(float offset);
    int Lines(const Shape& shape) const;
    /// From the start of the first entry's line to where the view begins, and how far that can go.
    float Scrolled(const Shape& shape) const;
    float Travel() const;
    /// Among the live lines.
    int LineOf(int index, const Shape& shape) const;
    /// Adds and drops lines until the view is covered; gives whether anything changed.
    bool Fit();
    bool AddLine(const Shape& shape, bool atStart);
    void DropLine(const Shape& shape, bool atStart);
    /// Lets go of every item and stops the content.
    Shape StartOver();
    void ReleaseAll();
    /// Through `onRefreshItem`, whose script errors name the list.
    void Fill(const Handle<SceneObject>& item, int index) const;
    void Park();
    Handle<SceneObject> Take();
    void Place(const Handle<SceneObject>& item, int index, const Shape& shape) const;
    void Resize(const Shape& shape);

    Axis m_along;
    int m_start = 0;
    int m_end = 0;
    /// From `m_start` on; an item that a fill destroyed stays until the next fit.
    std::vector<Handle<SceneObject>> m_items;
    /// Let go of in this step, and taken first.
    std::vector<Handle<SceneObject>> m_recent;
    /// Kept between lines, so that a scrolled frame allocates nothing.
    std::vector<std::pair<Handle<SceneObject>, int>> m_fills;
    std::optional<std::pair<int, float>> m_glide;
    bool m_fitting = false;
};

}  // namespace gamehost
