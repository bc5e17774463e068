#include <GLES3/gl3.h>

#include "BareQuads.h"
#include "Bench.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/gui/GuiLists.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "support/Frames.h"

namespace gamehost::bench {
namespace {

/// A window of the screen's size, full of lines of text, each with a button.
class Sheet : public GuiBehaviour {
    void OnGui() override {
        const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        Gui::Window(1, screen, "Sheet", [] {
            for (int line = 0; line < 60; ++line) {
                Gui::Row([] {
                    Gui::Label("the quick brown fox jumps over the lazy dog, 0123456789");
                    Gui::Button("go");
                });
            }
        });
    }
};

/// Laid out at the first call.
void LayOut() {
    static bool laidOut = false;
    if (std::exchange(laidOut, true)) return;
    SceneObject::New("Sheet")->AddComponent<Sheet>();
    test::StepFrames();
}

/// Into a target of the screen's size, as the floor draws.
void DrawGui(benchmark::State& state) {
    LayOut();
    const auto target = Asset::New<RenderTexture>(Screen::Width(), Screen::Height());
    for (auto _ : state) {
        Rendering::Clear(*target, {0, 0, 0, 1});
        GuiLists::Paint(*target);
        glFinish();
    }
}

/// The same vertices in clip space, drawn from a static buffer in one call.
void DrawBare(benchmark::State& state) {
    LayOut();
    const Vector2 screen(Screen::Width(), Screen::Height());
    Geometry lists;
    lists.Append(GuiLists::Vertices().Vertices(), GuiLists::Vertices().Indices());
    for (Vertex& vertex : lists.EditVertices())
        vertex.position = {vertex.position.x / screen.x * 2 - 1, 1 - vertex.position.y / screen.y * 2, 0};
    BareQuads bare(*GuiLists::Commands().front().texture);
    for (auto _ : state) bare.Draw(lists);
}

const Ratio drawing("GUI: a window's draw lists / the same lists in bare GL", 1.25, DrawGui, DrawBare);

}  // namespace
}  // namespace gamehost::bench
