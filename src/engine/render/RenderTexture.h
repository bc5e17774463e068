#pragma once

#include "engine/render/Texture.h"

namespace gamehost {

/// A texture to draw into. It starts transparent, and takes memory only from its first use on.
class RenderTexture final : public Texture {
public:
    /// `depthBits` from 1 to 16 give a 16-bit depth buffer, more a 24-bit one.
    RenderTexture(int width, int height, int depthBits = 0, TextureFormat format = TextureFormat::Rgba);

    /// From a pool, with whatever was drawn into it last, and bilinear. What lies in the pool for some frames is
    /// freed.
    static Handle<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                              TextureFormat format = TextureFormat::Rgba);
    /// Gives a temporary back to the pool. One that is not taken from it, or given back already, stays as it is.
    static void ReleaseTemporary(RenderTexture& texture);
    /// How many temporaries are taken and not given back.
    static int TakenCount();

    /// What copies and clears that name no target draw into; while a camera draws, its picture. Whoever sets it
    /// sets back the one before.
    static Handle<RenderTexture> Active();
    static void SetActive(Handle<RenderTexture> texture);

    /// Gives the memory back; the next use starts transparent.
    void Release();

    /// The target of an enabled camera is drawn first.
    Bitmap ReadPixels(PixelRect area) override;
    Handle<Asset> Duplicate() override;

    /// From `EnterWindow` to `LeaveWindow`, drawing into it draws into the window, which is of its size, and not
    /// into its own pixels: what is drawn then lies in the window alone, and reading or sampling it reads the
    /// window's. For the screen's picture, while the frame that the window shows is drawn.
    void EnterWindow() { m_inWindow = true; }
    void LeaveWindow() { m_inWindow = false; }

    // For the painter.
    unsigned Framebuffer();
    /// Before it is sampled: in the window, takes the window's pixels into its own.
    void TakeWindowPixels();
    Bitmap ReadAsItIs(PixelRect area);

private:
    /// 0, 16 or 24.
    int m_depthBits;
    bool m_taken = false;
    bool m_inWindow = false;
    GlObject m_framebuffer;
    GlObject m_depth;
};

}  // namespace gamehost
