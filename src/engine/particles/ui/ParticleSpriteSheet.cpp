/*
 * Picks the tile that a particle shows at a moment of its life, and turns a tile number into a
 * rectangle of the texture.
 */
#include "engine/particles/ui/ParticleSpriteSheet.h"

#include <cmath>

namespace gamehost {

int ParticleSpriteSheet::FrameAt(float life) const {
    const int frames = FrameCount();
    // With 4 frames and 2 cycles, a life of 0.625 gives 5, which wraps to frame 1.
    const float passed = std::clamp(life, 0.0f, 1.0f) * std::max(Cycles, 0.0f) * static_cast<float>(frames);
    // A NaN life or an infinite `Cycles` ends here, before the cast to int.
    if (!std::isfinite(passed)) return 0;
    // The moment of death shows the last frame rather than the first again.
    const auto frame = static_cast<int>(std::fmod(passed, static_cast<float>(frames)));
    return life >= 1 && passed > 0 && frame == 0 ? frames - 1 : frame;
}

Rect ParticleSpriteSheet::FrameUv(int frame) const {
    const int columns = Across();
    const int rows = Down();
    frame = std::clamp(frame, 0, FrameCount() - 1);
    const float width = 1.0f / static_cast<float>(columns);
    const float height = 1.0f / static_cast<float>(rows);
    const int row = frame / columns;
    // Rows count from the top but v from the bottom: frame 5 of 4x2 tiles starts at (0.25, 0).
    return {static_cast<float>(frame % columns) * width, 1 - static_cast<float>(row + 1) * height, width, height};
}

void ParticleSpriteSheet::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Columns", Columns);
    fields("Rows", Rows);
    fields("Cycles", Cycles);
}

}  // namespace gamehost
