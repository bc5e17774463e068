/*
 * Collects the hierarchies whose layout has changed and arranges them later in one go. `MarkDirty`
 * climbs to the topmost object that the change can affect and queues it; `RebuildDirty` empties
 * the queue, and `Rebuild` skips it. Either way `Run` walks down from the root twice, first for
 * widths and then for heights, with parents ahead of their children.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <climits>
#include <map>

#include "base/ScopeExit.h"

namespace gamehost {
namespace {

/// One pass can unsettle another hierarchy. Layouts that fight each other go on in the next frame.
constexpr int kMaxPasses = 8;

/// By instance id, which keeps the order repeatable.
auto& dirtyRoots = *new std::map<int, Handle<SceneObject>>;
// The root that `Run` is working on, which `MarkDirty` does not queue again; otherwise the changes
// made by arranging would keep it dirty.
const SceneObject* arranging = nullptr;

// Gathers one figure from several sources. After 40 and 60 at priority 0 it holds 60; a 20 at
// priority 1 then replaces that.
struct Opinion {
    float figure = 0;
    int priority = INT_MIN;

    void Hear(float otherFigure, int otherPriority) {
        // Written as a negation so that NaN is turned away along with negative figures.
        if (!(otherFigure >= 0) || otherPriority < priority) return;
        figure = otherPriority > priority ? otherFigure : std::max(figure, otherFigure);
        priority = otherPriority;
    }
};

}  // namespace

void LayoutController::OnFieldsChanged() {
    Layout::MarkDirty(Owner());
}

void LayoutController::OnEnable() {
    Layout::MarkDirty(Owner());
}

void LayoutController::OnDisable() {
    Layout::MarkDirty(Owner());
}

void Layout::MarkDirty(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    // A parent that places its children may have to move all of them when one changes, so the
    // climb goes on as long as there is such a parent.
    SceneObject* root = &object;
    while (PlacesChildren(root->Parent())) root = root->Parent();
    if (root != arranging && FindRunning<LayoutController>(*root))
        dirtyRoots.try_emplace(root->InstanceId(), root);
}

LayoutSizes Layout::Measure(const SceneObject& object, Axis axis) {
    Opinion min;
    Opinion preferred;
    Opinion flexible;
    ForEachRunning<LayoutSource>(object, [&](LayoutSource& source) {
        const LayoutSizes sizes = source.Measure(axis);
        min.Hear(sizes.min, source.LayoutPriority());
        preferred.Hear(sizes.preferred, source.LayoutPriority());
        flexible.Hear(sizes.flexible, source.LayoutPriority());
    });
    // A minimum of 50 with no preferred size gives 50 for both.
    return {min.figure, std::max(min.figure, preferred.figure), flexible.figure};
}

void Layout::Rebuild(SceneObject& root) {
    Run(root, true);
}

void Layout::RebuildDirty() {
    for (int pass = 0; pass < kMaxPasses && !dirtyRoots.empty(); ++pass) {
        // The queue is swapped for an empty one, so roots marked meanwhile go into the next pass
        // and do not disturb this loop. A root may be gone by now, hence the check.
        for (const auto& [id, root] : std::exchange(dirtyRoots, {}))
            if (root) Run(*root, false);
    }
}

bool Layout::PlacesChildren(const SceneObject* object) {
    return object && std::ranges::any_of(object->Components(), [](Component* component) {
               const auto* controller = AsRunning<LayoutController>(component);
               return controller && controller->PlacesChildren();
           });
}

void Layout::Run(SceneObject& root, bool everything) {
    // Puts the outer root back at the end, as a controller may call `Rebuild` while another run is
    // under way.
    const ScopeExit restore([outer = std::exchange(arranging, &root)] { arranging = outer; });
    Arrange(root, kAxisX, everything);
    Arrange(root, kAxisY, everything);
}

void Layout::Arrange(SceneObject& object, Axis axis, bool everything) {
    // The object's own size must be settled before its children are placed inside it.
    for (const bool children : {false, true}) {
        ForEachRunning<LayoutController>(object, [&](LayoutController& controller) {
            if (controller.PlacesChildren() == children) controller.Arrange(axis);
        });
    }
    // A partial run stops where `MarkDirty` stops climbing: what lies below an object that does
    // not place its children is a hierarchy of its own.
    if (!everything && !PlacesChildren(&object)) return;
    for (std::size_t i = 0; i < object.Children().size(); ++i) Arrange(*object.Children()[i], axis, everything);
}

}  // namespace gamehost
