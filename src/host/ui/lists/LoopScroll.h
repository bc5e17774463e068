#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/ui/UIComponent.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace gamehost {

/// A grid that shows a list of any length with a fixed pool of item objects. It lies on the object of a scroll
/// view, which scrolls vertically or, failing that, horizontally; items that leave one edge by more than the
/// reserved rows (or columns) move to the other and are filled again for their new index. Items are placed
/// against the top centre of the content (vertical) or its left middle (horizontal), so the item template is
/// anchored and pivoted there. Main thread only; fills call out, and may change the list or destroy items.
class LoopScroll final : public UIComponent {
public:
    /// An element of the data; elements compare by identity. Null is a placeholder.
    using Element = std::shared_ptr<const void>;
    using Data = std::shared_ptr<std::vector<Element>>;

    using DisposeItem_Action = Callback<struct DisposeItemKind, void(Handle<SceneObject>)>;
    using RefreshItem_Action = Callback<struct RefreshItemKind, void(Handle<SceneObject>, int)>;
    using GetItemName_Func = Callback<struct GetItemNameKind, OptionalText(Element)>;

    enum class Direction { Left, Right, Up, Down };

    struct ListViewItem {
        int dataIndex = 0;
        Handle<RectTransform> itemTrans;
        /// Moved to a new index and not yet filled.
        bool isDirty = false;
    };

    float ItemWidth = 0;
    float ItemHeight = 0;
    float ItemSpaceX = 0;
    float ItemSpaceY = 0;
    /// Of a vertical grid: cells to a row.
    int PerColCount = 1;
    /// Of a horizontal grid: cells to a column.
    int PerRowCount = 1;
    /// Kept beyond each edge of the view.
    int ReservedRow = 3;
    int ReservedCol = 3;
    /// What fits the view; with the reserve, the size of the pool.
    int ShowRow = 0;
    int ShowCol = 0;
    /// Of a vertical grid: one more gap before the first column, or row.
    bool startSpaceX = false;
    bool startSpaceY = false;
    Handle<SceneObject> TargetObj;
    /// Carried for whoever set it.
    Element selectData;

    /// Applying a list makes the pool, when there is none, lays the items out for the new count and fills them;
    /// the same list again with its count unchanged only fills them. Throws, with nothing changed, for a count
    /// per row or column below 1, items no length apart along the scroll, or without a template.
    void SetData(Data data);
    const Data& GetData() const { return m_datas; }
    void ClearAll() { SetData(nullptr); }
    void RefreshData() { SetData(m_datas); }
    /// Fills the items that show that very element. By value: a fill may replace the list that it lies in.
    void RefreshItem(Element element);

    void AddItem(Element element);
    void RemoveItem(const Element& element);
    /// Of the pool in use: each is an object.
    static constexpr int kMaxItems = 100'000;

    /// Grows the pool; the new items are placed and filled at the next layout. Throws beyond the most items.
    void AddItems(int count);
    /// Destroys items from the end of the pool, parked ones left alone.
    void DelItems(int count);
    /// Back to the top, or to the left, with the first entries in view.
    void ResetPosition();
    /// Tells the dispose listeners of every child of the content.
    void PreDestroy();

    void AddDisposeItemListener(const DisposeItem_Action& listener) { m_onDisposeItem += listener; }
    void RemoveDisposeItemListener(const DisposeItem_Action& listener) { m_onDisposeItem -= listener; }
    void AddRefreshItemListener(const RefreshItem_Action& listener) { m_onRefreshItem += listener; }
    void RemoveRefreshItemListener(const RefreshItem_Action& listener) { m_onRefreshItem -= listener; }
    void AddGetItemNameListener(const GetItemName_Func& listener) { m_onGetItemName += listener; }
    void RemoveGetItemNameListener(const GetItemName_Func& listener) { m_onGetItemName -= listener; }

    /// Those in use, in display order.
    const std::list<ListViewItem>& ItemList() const { return m_itemList; }
    std::size_t ParkedCount() const { return m_unUsedItemList.size(); }
    Handle<RectTransform> ContentTrans() const;
    int DataAmount() const { return m_dataAmount; }

    float Top_Bound_Value() const;
    float Bottom_Bound_Value() const;
    float Left_Bound_Value() const;
    float Right_Bound_Value() const;

    void Describe(Fields& fields) override;

private:
    enum class Orientation { None, Vertical, Horizontal };

    void OnCreate() override;
    void OnDestroy() override;

    Orientation GetOrientation() const;
    int Count() const { return m_datas ? static_cast<int>(m_datas->size()) : 0; }
    void CheckShape() const;
    void CreatePool();
    ListViewItem MakeItem(int dataIndex);
    void SetContentSize(int count) const;
    void ResetItems();
    /// The anchored place of the cell of an index.
    Vector2 PositionOf(int index) const;
    void Place(ListViewItem& item) const;

    void ScrollCheck();
    void ScrollMove(Direction direction);
    bool MoveFrontToBack(int count);
    bool MoveBackToFront(int count);
    void RefreshAll();
    void RefreshDirty();
    /// Fills what `m_batch` holds.
    void RefreshBatch(const Element* element = nullptr);
    void Refresh(const Handle<RectTransform>& item, int index, const Element* element = nullptr);

    Handle<ScrollRect> m_scroll;
    Handle<RectTransform> m_content;
    Data m_datas;
    int m_dataAmount = 0;
    bool m_isCreateCache = false;
    float m_verticalNormalizedValue = 1;
    float m_horizontalNormalizedValue = 0;
    std::list<ListViewItem> m_itemList;
    std::list<ListViewItem> m_unUsedItemList;
    EngineAction<Vector2> m_check;
    DisposeItem_Action m_onDisposeItem;
    RefreshItem_Action m_onRefreshItem;
    GetItemName_Func m_onGetItemName;
    /// Kept between fills, so that a scrolled frame allocates nothing.
    std::vector<std::pair<Handle<RectTransform>, int>> m_batch;
};

}  // namespace gamehost
