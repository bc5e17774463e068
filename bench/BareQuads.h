#pragma once

#include "Bench.h"

namespace gamehost {
class Geometry;
class Texture;
}  // namespace gamehost

namespace gamehost::bench {

/// The floor of drawing quads through the engine: `quads`, in clip space, drawn over the screen from a static
/// buffer with the least shader that tints them, with alpha blending and no other state changes.
void DrawBareQuads(benchmark::State& state, const Geometry& quads, Texture& texture);

}  // namespace gamehost::bench
