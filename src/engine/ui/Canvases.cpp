/*
 * Keeps the list of enabled canvases and drives them through the frame. The first canvas added
 * hooks input, layout and drawing into the main loop. `Update` fits, lays out and clips; before a
 * drawing, `PrepareDrawing` repeats it and then makes meshes and batches, which the one drawable
 * submits to the queues. Drawing and pointer order rest on the same `FindSorters`, `ShowsIn` and
 * `BeginRun`, so a change to one of these moves both together.
 */
#include "engine/ui/Canvases.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Drawable.h"
#include "engine/render/Rendering.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/MainLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"

namespace gamehost {
namespace {

/// Making one label's mesh can spoil those of others, by moving glyphs in their texture.
constexpr int kMaxMeshPasses = 4;

// Never destroyed, so a canvas that is removed while the program shuts down still finds the list.
auto& enabled = *new std::vector<Canvas*>;

// Puts a sorter ahead of those nested in it, however deep.
void AddWithNested(Canvas& sorter, std::vector<Canvas*>& sorters) {
    sorters.push_back(&sorter);
    for (const Handle<Canvas>& nested : sorter.Content().NestedSorters())
        if (nested) AddWithNested(*nested, sorters);
}

/// In the order that settles ties: the roots as they were enabled, and within each the hierarchy. Each caller
/// keeps its own list, so that a frame allocates nothing.
void FindSorters(std::vector<Canvas*>& sorters) {
    sorters.clear();
    for (Canvas* canvas : enabled)
        if (canvas->IsRoot()) AddWithNested(*canvas, sorters);
}

void BeginRun(DrawQueue& queue, const Canvas& sorter) {
    queue.Begin(sorter, {SortingLayers::Find(sorter.SortingLayerName), sorter.SortingOrder});
}

// Overlays belong to the queue without a camera. Others must be seen by the queue and, unless the
// root is in world mode, be drawn by the root's own camera.
bool ShowsIn(const DrawQueue& queue, const Canvas& sorter) {
    if (sorter.IsOverlay()) return queue.GetCamera() == nullptr;
    const Canvas& root = sorter.Root();
    return queue.Sees(sorter) &&
           (root.Mode() == RenderMode::World || root.WorldCamera().Get() == queue.GetCamera());
}

// Ends with the first pass that builds nothing, or after the last one allowed, and batches
// whatever meshes stand then. The sorters are found afresh before each pass, so no pointer is
// carried over from the one before.
void PrepareDrawing() {
    static std::vector<Canvas*> sorters;
    Canvases::Update();
    for (int pass = 0; pass < kMaxMeshPasses; ++pass) {
        bool built = false;
        FindSorters(sorters);
        for (Canvas* sorter : sorters) built |= sorter->Content().BuildMeshes();
        if (!built) break;
    }
    FindSorters(sorters);
    for (Canvas* sorter : sorters) sorter->Content().BuildBatches();
}

class CanvasDrawable final : public Drawable {
public:
    CanvasDrawable() { SetShown(true); }

    void Submit(DrawQueue& queue) override {
        FindSorters(m_sorters);
        for (Canvas* sorter : m_sorters) {
            if (!ShowsIn(queue, *sorter)) continue;
            BeginRun(queue, *sorter);
            sorter->Content().Submit(queue);
        }
    }

private:
    std::vector<Canvas*> m_sorters;
};

// The static pointer makes this happen once, however many canvases are added later.
void JoinFrame() {
    static const CanvasDrawable* drawable = nullptr;
    if (drawable) return;
    drawable = new CanvasDrawable;

    Input::JoinFrame();
    MainLoop::On(MainLoop::Phase::Input, EventSystem::Process);
    MainLoop::On(MainLoop::Phase::Layout, [] {
        // Ahead of `Update`, so that what the hook changes is laid out in the same frame.
        Guard(Canvases::WillRender);
        Canvases::Update();
    });
    Rendering::PrepareStep += PrepareDrawing;
}

}  // namespace

void Canvases::Update() {
    // By index, since fitting may enable another canvas and so move the vector's storage. Layouts
    // need the fitted sizes, and clipping needs the rectangles that the layouts leave.
    for (std::size_t i = 0; i < enabled.size(); ++i) enabled[i]->Fit();
    Layout::RebuildDirty();
    ClipperRegistry::PerformClipping();
}

std::vector<Canvas*> Canvases::TopmostFirst() {
    std::vector<Canvas*> sorters;
    FindSorters(sorters);
    std::vector<Handle<Camera>> views = Camera::All();
    // The empty handle is the view without a camera. It comes last, so its canvases lead once the
    // order is reversed.
    views.emplace_back();

    // A queue of empty items sorts them exactly as they are drawn.
    std::vector<Canvas*> order;
    for (const Handle<Camera>& view : views) {
        DrawQueue queue(view.Get());
        for (int i = 0; i < std::ssize(sorters); ++i) {
            if (sorters[i]->EventCamera() != view || !ShowsIn(queue, *sorters[i])) continue;
            BeginRun(queue, *sorters[i]);
            // The index travels in the item, so that the sorted items lead back to their canvases.
            queue.Add({.firstIndex = i});
        }
        for (const DrawItem* item : queue.Sorted()) order.push_back(sorters[item->firstIndex]);
    }
    std::ranges::reverse(order);
    return order;
}

void Canvases::Add(Canvas& canvas) {
    JoinFrame();
    enabled.push_back(&canvas);
}

void Canvases::Remove(const Canvas& canvas) {
    std::erase(enabled, &canvas);
}

void Canvases::MarkAllChanged() {
    ++Canvas::s_hierarchyVersion;
    for (Canvas* canvas : enabled) canvas->Content().MarkListStale();
}

}  // namespace gamehost
