#pragma once

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Math.h"
#include "lua/Reference.h"

namespace gamehost {

class Texture;
class Transform;

namespace bench {

/// A camera of the screen that shows a unit a pixel, from the bottom left.
void AddPixelCamera();

/// Transforms that a script moves every frame, as a game's scripts would: each steps a pixel to the right and
/// back, from its place in rows from the bottom left of the screen.
class ScriptedMoves {
public:
    /// `perRow` places a row, `spacing` pixels apart, the first at `first`.
    ScriptedMoves(int perRow, Vector2 spacing, Vector2 first);

    void Add(Transform& transform);
    /// All of them, by one call of the script.
    void Move();

    const std::vector<Transform*>& Transforms() const { return m_transforms; }

    /// Moves them, steps a frame and draws it once, so that what is made at the first drawing is there.
    void Settle();
    /// Each iteration moves them and draws a frame.
    void DrawMoving(benchmark::State& state);
    /// Each iteration moves them and draws a quad of `side` pixels for each, its lower left corner `offset` from
    /// the transform's position, textured with `uv`.
    void DrawBare(benchmark::State& state, Texture& texture, Vector2 offset, float side, Rect uv);

private:
    std::shared_ptr<lua::State> m_state;
    lua::Function m_add;
    lua::Function m_move;
    std::vector<Transform*> m_transforms;
    int m_frame = 0;
};

}  // namespace bench
}  // namespace gamehost
