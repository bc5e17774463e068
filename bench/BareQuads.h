#pragma once

#include <memory>

#include "engine/render/Geometry.h"
#include "engine/render/RenderTexture.h"

namespace gamehost {

class GlProgram;

namespace bench {

/// One frame of the engine, stepped and drawn, waiting until the drawing is done: what a drawing floor is set
/// against.
void DrawFrame();

/// The floor of a drawing: quads in clip space, drawn at once into a target of the screen's size with the least
/// shader that tints a texture, and no state changes.
class BareQuads {
public:
    explicit BareQuads(Texture& texture);
    ~BareQuads();

    /// Over a cleared target, and waits until it is drawn.
    void Draw(const Geometry& quads);

private:
    Handle<RenderTexture> m_target;
    std::unique_ptr<GlProgram> m_program;
};

}  // namespace bench
}  // namespace gamehost
