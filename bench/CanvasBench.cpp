/*
 * Compares drawing a canvas of 2,000 images with drawing the same quads in bare GL, and counts its
 * draw calls and rebuilds. `PlaceOf` and `SpriteOf` give both sides the same places and atlas
 * parts. `FullCanvas` builds the canvas once per process and draws it, so the measures start from
 * a finished canvas.
 */
#include "BareQuads.h"
#include "Bench.h"
#include "engine/core/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace gamehost::bench {
namespace {

constexpr int kImages = 2000;
constexpr int kColumns = 40;
/// In pixels, on the screen and in the atlas, which has four by four of them.
constexpr float kSide = 32;

// Forty to a row, 17 pixels apart across and 25 up, so the 32-pixel images overlap. Image 41 is in
// column 1 of row 1 and starts at (17, 25).
Rect PlaceOf(int image) {
    const Vector2 min = Vector2(image % kColumns, image / kColumns) * Vector2(17, 25);
    return Rect::Between(min, min + kSide);
}

Handle<Sprite> SpriteOf(int image) {
    static const auto atlas = Asset::New<Texture>(Bitmap(128, 128, {200, 150, 100, 220}));
    // Repeats every 16 images: 5 and 21 both give the part from (32, 32) to (64, 64).
    const Vector2 min = Vector2(image % 4, image / 4 % 4) * kSide;
    return Asset::New<Sprite>(atlas, Rect::Between(min, min + kSide));
}

/// Made and drawn at the first call.
SceneObject& FullCanvas() {
    static Handle<SceneObject> canvas;
    if (canvas) return *canvas;
    canvas = SceneObject::New("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < kImages; ++i) {
        const auto image = SceneObject::New("Image", canvas.Get())->AddComponent<Image>();
        image->SetSprite(SpriteOf(i));
        image->GetRectTransform().AnchorTo(Alignment::BottomLeft);
        image->GetRectTransform().SetOffsets(PlaceOf(i).Min(), PlaceOf(i).Max());
    }
    DrawFrame();
    return *canvas;
}

void DrawCanvas(benchmark::State& state) {
    FullCanvas();
    for (auto _ : state) DrawFrame();
}

void DrawCanvasWithOneMoving(benchmark::State& state) {
    Transform& moving = FullCanvas().Children().front()->GetTransform();
    for (auto _ : state) {
        // Flips the sign of x, so that the image goes back and forth rather than drifting away.
        moving.SetLocalPosition(moving.LocalPosition() * Vector3(-1, 1, 1));
        DrawFrame();
    }
}

/// The same quads from a static buffer.
void DrawBare(benchmark::State& state) {
    const Vector2 screen(Screen::Width(), Screen::Height());
    // Any sprite would do, as all share the atlas.
    BareQuads bare(*SpriteOf(0)->GetTexture());
    Geometry quads;
    for (int i = 0; i < kImages; ++i) {
        const Rect place = PlaceOf(i);
        // Maps pixels to clip space: on a width of 720, 0 becomes -1 and 360 becomes 0.
        quads.AppendQuad(Rect::Between(place.Min() / screen * 2.0f - 1.0f, place.Max() / screen * 2.0f - 1.0f),
                         SpriteOf(i)->OuterUv());
    }
    for (auto _ : state) bare.Draw(quads);
}

double DrawCalls() {
    FullCanvas();
    return Rendering::DrawCallCount();
}

double RebuildsWhileUnchanged() {
    FullCanvas();
    const int before = CanvasContent::RebuildCount();
    for (int frame = 0; frame < 10; ++frame) DrawFrame();
    return CanvasContent::RebuildCount() - before;
}

const Ratio drawing("Canvas: 2,000 images / the same quads in bare GL", 1.25, DrawCanvas, DrawBare);
const Ratio moving("Canvas: 2,000 images, one moving / bare GL", 1.5, DrawCanvasWithOneMoving, DrawBare);
const Count drawCalls("Canvas: draw calls for 2,000 images of one atlas", 1, DrawCalls);
const Count rebuilds("Canvas: rebuilds in ten unchanged frames", 0, RebuildsWhileUnchanged);

}  // namespace
}  // namespace gamehost::bench
