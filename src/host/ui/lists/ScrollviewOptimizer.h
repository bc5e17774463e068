#pragma once

#include <vector>

#include "engine/ui/UIComponent.h"
#include "lua/Reference.h"

namespace gamehost {

/// A grid with one slot object for each cell of the data, and a few item objects that move between the slots in
/// view. Slots are laid out by whoever built the container, usually a grid layout; the grid only follows the
/// container's position, in whole pitches, and asks the script to fill each cell that comes into view with
/// (row, column, item object, first fill). Main thread only.
class ScrollviewOptimizer final : public UIComponent {
public:
    Handle<SceneObject> itemTemplate;
    Handle<SceneObject> slotTemplate;
    /// Where free items wait.
    Handle<Transform> tempContainer;
    Handle<RectTransform> viewportTransform;
    /// Holds the slots, and scrolls.
    Handle<RectTransform> itemContainer;
    lua::Function updateFunction;
    std::string itemName = "item";
    Vector2 cellSize{};
    Vector2 spacing{};
    /// Columns and rows; 0 takes them from the container's size.
    Vector2 contentNum{};
    /// Columns and rows in view; 0 takes them from the viewport's size.
    Vector2 visibleNum{};
    /// An axis that scrolls shows one more column or row.
    bool horzScroll = false;
    bool vertScroll = true;
    /// Takes items out of the slots that leave the view.
    bool enableRecycle = false;
    /// The first in view.
    int curCol = 0;
    int curRow = 0;

    /// Each slot is an object.
    static constexpr int kMaxSlots = 100'000;

    // Each of these first takes the grid's shape, when that has not been done, so a window can be filled in the
    // frame it loads. A shape without a pitch above 0, or without a column, throws.

    /// Adds slots beyond the cells, switched on.
    void InitSlots(int count);
    /// Switches slots off or makes and switches them on until as many cells exist, and fills those in view.
    /// Throws for a negative count, or one above the most slots.
    void UpdateItemNum(int count, bool init);
    void Append() { UpdateItemNum(ItemNum() + 1, false); }
    void Pop() { RemoveAt(ItemNum() - 1); }
    /// Empties the cell and switches its slot off for good: the cells after it keep their indices.
    void RemoveAt(int index);
    bool IsVisible(int index);
    bool IsVisible(int row, int column);
    /// None outside the slots, and for a slot that is off.
    Handle<SceneObject> GetSlot(int index) const;
    Handle<SceneObject> GetSlot(int row, int column) const;
    /// Moves an item into an empty slot.
    bool MoveItem(int fromRow, int fromColumn, int toRow, int toColumn);
    void Redraw(bool init);

    int ItemNum();
    /// Columns and rows.
    Vector2 VisibleNum();

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

private:
    void OnStart() override { TakeShape(); }

    void TakeShape();
    /// What making slots needs, which a script may have taken away.
    void CheckSlotParts() const;
    void RedrawChange(int fromColumn, int fromRow, int toColumn, int toRow);
    void Recycle(int row, int column) const;
    void Fill(int row, int column, bool init);

    bool m_shaped = false;
    int _visibleCol = 0;
    int _visibleRow = 0;
    int _contentCol = 0;
    int _contentRow = 0;
    float _itemWidth = 0;
    float _itemHeight = 0;
    int _itemNum = 0;
    std::vector<Handle<SceneObject>> _itemObjects;
    std::vector<Handle<SceneObject>> _slotObjects;
};

}  // namespace gamehost
