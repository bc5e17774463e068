/*
 * Builds a canvas of outlined labels, lets it settle, and counts the canvas rebuilds over ten
 * further frames in which nothing changes.
 */
#include "BareQuads.h"
#include "Bench.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "host/ui/meshes/UIOutline_PLOV.h"

namespace gamehost::bench {
namespace {

/// 100 outlined labels in a grid on a canvas of their own, half of them with an outline of their own colour.
double RebuildsWhileIdle() {
    const auto canvas = SceneObject::New("Outlined labels");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 100; ++i) {
        const auto holder = SceneObject::New("Label", canvas.Get());
        RectTransform& place = RectTransform::Require(*holder);
        place.AnchorTo(Alignment::BottomLeft);
        // Integer division gives the row: label 23 stands at (210, 80). A cell of 70 x 40 leaves
        // gaps of 6 and 8 around a label of 64 x 32.
        place.SetAnchoredPosition(Vector2(i % 10 * 70, i / 10 * 40));
        place.SetFixedSize({64, 32});
        const auto label = holder->AddComponent<Text>();
        label->SetText(Format("Gold {0}", i));
        label->SetFontSize(20);
        const auto outline = holder->AddComponent<UIOutline_PLOV>();
        if (i % 2 == 0) outline->SetColor(1, 0.5f, 0, 1);
    }
    for (int frame = 0; frame < 3; ++frame) DrawFrame();
    // The count is a running total, so it is read only after the first three frames, which take
    // the rebuilds of the new labels.
    const int before = CanvasContent::RebuildCount();
    for (int frame = 0; frame < 10; ++frame) DrawFrame();
    return CanvasContent::RebuildCount() - before;
}

const Count idle("Outlines: rebuilds in ten idle frames of 100 outlined labels", 0, RebuildsWhileIdle);

}  // namespace
}  // namespace gamehost::bench
