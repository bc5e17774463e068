/*
 * Moves transforms from a Lua script and draws them, either through the engine or as bare quads,
 * so that both ways pay for the same script. The constructor hands the layout to the script and
 * gets a function that takes transforms; each `Add` gets back the function that moves all of them.
 * `Move` therefore needs an `Add` before it.
 */
#include "ScriptedMoves.h"

#include "BareQuads.h"
#include "bindings/LuaBinder.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"

namespace gamehost::bench {
namespace {

/// Takes the layout and gives what takes the transforms one by one, which gives what moves them all.
constexpr std::string_view kMover = R"(
local perRow, spacingX, spacingY, firstX, firstY = ...
local transforms, V3, floor = {}, Engine.Vector3.New, math.floor
local function move(frame)
    local shift = frame % 2
    for i = 1, #transforms do
        local place = i - 1
        transforms[i].LocalPosition = V3(place % perRow * spacingX + firstX + shift,
                                         floor(place / perRow) * spacingY + firstY, 0)
    end
end
return function(transform)
    transforms[#transforms + 1] = transform
    return move
end
)";

}  // namespace

void AddPixelCamera() {
    const auto camera = SceneObject::New("Camera")->AddComponent<Camera>();
    camera->Orthographic = true;
    // The size is half the visible height: a screen 720 high gives 360 around a centre at 360,
    // hence 0 to 720.
    camera->OrthographicSize = Screen::Height() / 2.0f;
    camera->GetTransform().SetPosition({Screen::Width() / 2.0f, Screen::Height() / 2.0f, -10});
}

ScriptedMoves::ScriptedMoves(int perRow, Vector2 spacing, Vector2 first) : m_state(lua::State::Create()) {
    LuaBinder::Bind(*m_state);
    m_add =
        m_state->LoadString(kMover, "bench").Call<lua::Function>(perRow, spacing.x, spacing.y, first.x, first.y);
}

void ScriptedMoves::Add(Transform& transform) {
    // Kept as a bare pointer, so the transform must outlive this object's use of it.
    m_transforms.push_back(&transform);
    m_move = m_add.Call<lua::Function>(&transform);
}

void ScriptedMoves::Move() {
    // The script shifts by the frame's remainder by 2, so the first call moves a pixel right and
    // the second back.
    m_move.Call(++m_frame);
}

void ScriptedMoves::Settle() {
    Move();
    test::StepFrames();
    Rendering::DrawFrame();
}

void ScriptedMoves::DrawMoving(benchmark::State& state) {
    for (auto _ : state) {
        Move();
        DrawFrame();
    }
}

void ScriptedMoves::DrawBare(benchmark::State& state, Texture& texture, Vector2 offset, float side, Rect uv) {
    const Vector2 screen(Screen::Width(), Screen::Height());
    BareQuads bare(texture);
    Geometry quads;
    for (auto _ : state) {
        Move();
        quads.Clear();
        for (const Transform* transform : m_transforms) {
            // From pixels to the range -1 to 1: on a screen 1,280 wide, x = 320 gives 320 / 1280 *
            // 2 - 1 = -0.5.
            const Vector2 min = (Vector2(transform->Position()) + offset) / screen * 2.0f - 1.0f;
            quads.AppendQuad(Rect::Between(min, min + side / screen * 2.0f), uv);
        }
        bare.Draw(quads);
    }
}

}  // namespace gamehost::bench
