#pragma once

#include <optional>
#include <vector>

#include "engine/ui/lists/DynamicScrollItem.h"
#include "engine/ui/lists/ItemPool.h"

namespace gamehost {

class ScrollRect;

/// A list on a scroll view that shows a shared list of records with pooled items, one after another along the
/// axis that the view scrolls, `spacing` apart. Its owner calls `Update` each frame: it follows the list's
/// length, binds the items that come into view and tells each where it stands. Items carry a
/// `DynamicScrollItem`, and are named by it with a number, from 0 in the order they are made. Binding calls
/// out, and may change the list. Held by a shared pointer, which its items keep a weak one of. Main thread only.
class DynamicScroll : public std::enable_shared_from_this<DynamicScroll> {
public:
    using Data = std::shared_ptr<std::vector<std::shared_ptr<DynamicScrollData>>>;

    virtual ~DynamicScroll() = default;

    /// Made at once: each is an object.
    static constexpr int kMaxItems = 100'000;

    float spacing = 0;

    /// Throws for what `Start` would refuse with that spacing: a negative first index or count, or items that lie
    /// no length apart.
    static void CheckStart(const Handle<ScrollRect>& scroll, const Handle<SceneObject>& itemTemplate,
                           float spacing, int startIndex, int forceAmount);
    /// Throws, with nothing changed, for what `CheckStart` refuses. `forceAmount` items are made at once; beyond
    /// them, more are made only when `createMoreIfNeeded`.
    void Start(Handle<ScrollRect> scroll, Data data, int startIndex, Handle<SceneObject> itemTemplate,
               bool createMoreIfNeeded, int forceAmount);
    void Update();

    /// The items bound now, in the order of their entries.
    std::vector<Handle<DynamicScrollItem>> Items() const;

private:
    struct Bound {
        int index;
        Handle<DynamicScrollItem> item;
    };

    bool Vertical() const;
    /// The length of an item along the list.
    static float CellOf(const ScrollRect& scroll, const SceneObject& itemTemplate);
    Handle<SceneObject> Make();
    float Pitch() const { return m_cell + spacing; }
    void Resize();
    void Bind(int first, int last);
    void Place(const Bound& bound) const;

    Handle<ScrollRect> m_scroll;
    Data m_data;
    Handle<SceneObject> m_template;
    std::optional<ItemPool> m_pool;
    bool m_createMore = true;
    int m_forced = 0;
    float m_cell = 0;
    std::size_t m_length = 0;
    std::vector<Bound> m_bound;
    std::vector<Bound> m_binding;
};

}  // namespace gamehost
