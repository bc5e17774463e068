#pragma once

#include "engine/render/Texture.h"

namespace gamehost {

/// A texture to draw into. It starts transparent, and takes memory only from its first use on.
class RenderTexture final : public Texture {
public:
    /// Any `depthBits` above 0 give a depth buffer.
    RenderTexture(int width, int height, int depthBits = 0, TextureFormat format = TextureFormat::Rgba);

    /// From a pool, with whatever was drawn into it last. What lies in the pool for some frames is freed.
    static Handle<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                              TextureFormat format = TextureFormat::Rgba);
    static void ReleaseTemporary(RenderTexture& texture);

    /// Gives the memory back; the next use starts transparent.
    void Release();

    /// The target of an enabled camera is drawn first.
    Bitmap ReadPixels(PixelRect area) override;
    Handle<Asset> Duplicate() override;

    // For the painter.
    unsigned Framebuffer();
    Bitmap ReadAsItIs(PixelRect area);

private:
    bool m_hasDepth;
    GlObject m_framebuffer;
    GlObject m_depth;
};

}  // namespace gamehost
