#pragma once

#include "engine/ui/CanvasBatches.h"
#include "engine/ui/CanvasGroup.h"

namespace gamehost {

class Graphic;
class RectMask;

/// What one sorting canvas shows. The list of its graphics, their meshes and the batches are each made again only
/// when they are stale and wanted.
class CanvasContent {
public:
    struct Entry {
        Handle<Graphic> graphic;
        /// The nearest one above it.
        Handle<RectMask> mask;
        CanvasGroup::Effect effect;
    };

    explicit CanvasContent(Canvas& canvas) : m_canvas(canvas) {}

    // Each implies those after it.
    void MarkListStale() { m_listStale = m_meshesStale = m_batchesStale = true; }
    void MarkMeshesStale() { m_meshesStale = m_batchesStale = true; }
    void MarkBatchesStale() { m_batchesStale = true; }

    /// The bottommost first.
    const std::vector<Entry>& Entries() { return UpdateList(), m_entries; }
    /// Those directly inside it, in the order of the hierarchy.
    const std::vector<Handle<Canvas>>& NestedSorters() { return UpdateList(), m_nestedSorters; }

    /// False when nothing was stale.
    bool BuildMeshes();
    void BuildBatches();
    void Submit(DrawQueue& queue) const;

    /// How often any canvas has made its list, its meshes or its batches.
    static int RebuildCount() { return s_rebuildCount; }

private:
    void UpdateList();
    /// `above` has the mask and the effect that reach the object.
    void Collect(const SceneObject& object, Entry above);

    static inline int s_rebuildCount = 0;

    Canvas& m_canvas;
    std::vector<Entry> m_entries;
    std::vector<Handle<Canvas>> m_nestedSorters;
    /// Of the groups above the canvas, when the list was made.
    CanvasGroup::Effect m_inherited;
    CanvasBatches m_batches;
    bool m_listStale = true;
    bool m_meshesStale = true;
    bool m_batchesStale = true;
};

}  // namespace gamehost
