/*
 * Times scrolling 1,000 images that mask themselves against 1,000 that each sit inside a toolkit
 * mask, and counts canvas rebuilds while self-masked images stand still. One builder makes both
 * kinds, each on its own canvas, and only one of the two scrolled canvases is active at a time.
 * Scrolling moves the content object above the images, so all their masks move together.
 */
#include "BareQuads.h"
#include "Bench.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "host/ui/masks/RectMaskSelf.h"

namespace gamehost::bench {
namespace {

constexpr int kColumns = 40;
constexpr float kSide = 16;

/// Places `count` images in a grid on a content object of a canvas of their own, each with its own mask: a
/// self-mask on the image, or a toolkit mask around it.
Transform& MaskedImages(int count, bool selfMasked) {
    const auto canvas = SceneObject::New(selfMasked ? "Self-masked" : "Toolkit-masked");
    canvas->AddComponent<Canvas>();
    const auto content = SceneObject::New("Content", canvas.Get());
    RectTransform::Require(*content).AnchorTo(Alignment::BottomLeft);
    for (int i = 0; i < count; ++i) {
        const auto holder = SceneObject::New("Image", content.Get());
        RectTransform& place = RectTransform::Require(*holder);
        place.AnchorTo(Alignment::BottomLeft);
        // Integer division gives the row: with a stride of 17, image 41 is in column 1 of row 1,
        // at (17, 17).
        place.SetAnchoredPosition(Vector2(i % kColumns, i / kColumns) * (kSide + 1));
        place.SetFixedSize(Vector2(kSide));
        const Vector4 inset{2, 2, 2, 2};
        if (selfMasked) {
            holder->AddComponent<Image>();
            holder->AddComponent<RectMaskSelf>()->SetPadding(inset);
        } else {
            holder->AddComponent<RectMask>()->Padding = inset;
            const auto image = SceneObject::New("Masked", holder.Get())->AddComponent<Image>();
            image->GetRectTransform().Stretch();
        }
    }
    return content->GetTransform();
}

/// The one of the two kinds that is shown; the other is switched off.
Transform& Showing(bool selfMasked) {
    // Indexed by `selfMasked`, so the toolkit kind must come first.
    static Transform* contents[2] = {&MaskedImages(1000, false), &MaskedImages(1000, true)};
    contents[!selfMasked]->Owner().Parent()->SetActive(false);
    contents[selfMasked]->Owner().Parent()->SetActive(true);
    // Draws the newly shown canvas once, so that the cost of switching stays out of the timed
    // loop.
    DrawFrame();
    return *contents[selfMasked];
}

void Scroll(benchmark::State& state, bool selfMasked) {
    Transform& content = Showing(selfMasked);
    float step = 1;
    for (auto _ : state) {
        // The step flips before it is used, so the content goes to -1, back to 0 and so on: it
        // moves in each frame without drifting away.
        content.SetLocalPosition(content.LocalPosition() + Vector3(0, step = -step, 0));
        DrawFrame();
    }
}

void ScrollSelfMasked(benchmark::State& state) {
    Scroll(state, true);
}

void ScrollToolkitMasked(benchmark::State& state) {
    Scroll(state, false);
}

double RebuildsWhileIdle() {
    MaskedImages(100, true);
    DrawFrame();
    // Read after a first frame, which takes the rebuilds of the freshly made images.
    const int before = CanvasContent::RebuildCount();
    for (int frame = 0; frame < 10; ++frame) DrawFrame();
    return CanvasContent::RebuildCount() - before;
}

const Ratio scrolling("Masks: 1,000 self-masked images scrolled / a toolkit mask each", 1.25, ScrollSelfMasked,
                      ScrollToolkitMasked);
const Count idle("Masks: rebuilds in ten idle frames of 100 self-masked images", 0, RebuildsWhileIdle);

}  // namespace
}  // namespace gamehost::bench
