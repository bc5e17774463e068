/*
 * Lets a texture be drawn into and read back, and lends temporary ones from a pool. `Framebuffer`
 * builds and clears the target on first use, and `Release` drops it until the next use. While the
 * texture is in the window its target is the window's framebuffer, and `TakeWindowPixels` copies
 * the picture into the texture's own storage for sampling. The pool, the count of textures on loan
 * and the active texture are shared by the whole process.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

constexpr int kFramesInPool = 30;

struct Pooled {
    Handle<RenderTexture> texture;
    int sinceFrame;
};

void DropIdle(std::vector<Pooled>& pool) {
    // A texture given back in frame 100 is kept through frame 130 and dropped in frame 131.
    std::erase_if(pool, [](const Pooled& entry) { return Time::FrameCount() - entry.sinceFrame > kFramesInPool; });
}

int DepthBitsFor(int asked) {
    // Rounds up to a depth that can be made: 1 to 16 give 16, and anything above gives 24. The
    // pool compares rounded values, so a request for 20 finds a texture made with 24.
    return asked <= 0 ? 0 : asked <= 16 ? 16 : 24;
}

int taken = 0;
Handle<RenderTexture> active;

std::vector<Pooled>& Pool() {
    // Never freed: a shutdown that outlives the statics still gives textures back.
    static auto& pool = *new std::vector<Pooled>;
    static bool swept = false;
    // The first use of the pool hooks the sweep into the end of the frame; the exchange sets the
    // flag at the same time, so it is hooked in only once.
    if (!std::exchange(swept, true)) MainLoop::On(MainLoop::Phase::End, [] { DropIdle(pool); });
    return pool;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : Texture(WithoutPixels{}, width, height, format), m_depthBits(DepthBitsFor(depthBits)) {
    Bitmap::CheckSize(width, height).OrThrow();
    if (format == TextureFormat::Alpha) throw Error("a render texture cannot have the format {0}", format);
}

Handle<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, TextureFormat format) {
    const auto fitting = std::ranges::find_if(Pool(), [&](const Pooled& entry) {
        // An entry whose handle gives no texture is passed over and stays until the sweep.
        const RenderTexture* texture = entry.texture.Get();
        return texture && texture->Width() == width && texture->Height() == height &&
               texture->m_depthBits == DepthBitsFor(depthBits) && texture->PixelFormat() == format;
    });
    Handle<RenderTexture> texture;
    if (fitting == Pool().end()) {
        texture = New<RenderTexture>(width, height, depthBits, format);
    } else {
        texture = fitting->texture;
        // Leaving the pool keeps the texture from being lent to a second borrower.
        Pool().erase(fitting);
    }
    // An earlier borrower may have changed these modes. The pixels are not reset: a reused texture
    // still shows what was last drawn, so its borrower must clear or cover it.
    texture->Filter = FilterMode::Bilinear;
    texture->Wrap = WrapMode::Clamp;
    texture->m_taken = true;
    ++taken;
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture& texture) {
    // A texture that is not on loan is ignored, so giving one back twice neither puts it in the
    // pool twice nor lowers the count again.
    if (!std::exchange(texture.m_taken, false)) return;
    --taken;
    // The latest is taken first, so that a surplus grows old and is dropped.
    Pool().insert(Pool().begin(), {texture, Time::FrameCount()});
}

int RenderTexture::TakenCount() {
    return taken;
}

Handle<RenderTexture> RenderTexture::Active() {
    return active;
}

void RenderTexture::SetActive(Handle<RenderTexture> texture) {
    active = std::move(texture);
}

void RenderTexture::Release() {
    // The object keeps its size and format, and the next call of `Framebuffer` builds a cleared
    // target again.
    m_framebuffer = {};
    m_depth = {};
    DropStorage();
}

Bitmap RenderTexture::ReadPixels(PixelRect area) {
    // The cameras of this texture draw first, so that the pixels read are current; `ReadAsItIs`
    // leaves out this step.
    Rendering::DrawCamerasOf(*this);
    return ReadAsItIs(area);
}

// The copy gets the size, depth, format and name, but none of the pixels.
Handle<Asset> RenderTexture::Duplicate() {
    const auto copy = New<RenderTexture>(Width(), Height(), m_depthBits, PixelFormat());
    copy->SetName(Name());
    return copy;
}

unsigned RenderTexture::Framebuffer() {
    // The window's own framebuffer is 0.
    if (m_inWindow) return 0;
    if (m_framebuffer) return m_framebuffer.Name();

    m_framebuffer = GlObject(GlObject::Kind::Framebuffer);
    Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Storage().Name(), 0);
    if (m_depthBits > 0) {
        m_depth = GlObject(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, m_depthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth.Name());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Without this the framebuffer's name would stay set, and the next call would return the
        // unusable one instead of trying again.
        Release();
        throw Error("the graphics driver cannot draw into {0}x{1} pixels of {2}", Width(), Height(),
                    PixelFormat());
    }
    // New storage has undefined contents, so it starts as transparent black. The painter calls
    // `Framebuffer` again, which returns at once because the name is already set. This target and
    // its viewport stay bound afterwards.
    Painter painter(*this);
    painter.ClearColor({0, 0, 0, 0});
    painter.ClearDepth();
    return m_framebuffer.Name();
}

void RenderTexture::TakeWindowPixels() {
    if (!m_inWindow) return;
    // The flag is lowered for one call so that `Framebuffer` gives the texture's own framebuffer
    // and not 0.
    m_inWindow = false;
    const unsigned own = Framebuffer();
    m_inWindow = true;
    // The copy needs its own read and draw bindings; the present ones are saved and put back, so
    // that a caller in the middle of drawing keeps its target.
    GLint drawing = 0;
    GLint reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, own);
    // Both areas have the same size, so each pixel is copied unscaled; depth is not copied.
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
}

Bitmap RenderTexture::ReadAsItIs(PixelRect area) {
    area.CheckInside(Width(), Height());
    // The read below takes four bytes a pixel. Another format is first drawn into a new texture of
    // the default format, and the same area is read from that.
    if (PixelFormat() != TextureFormat::Rgba) {
        const auto bytes = New<RenderTexture>(Width(), Height());
        Rendering::Blit(this, *bytes);
        return bytes->ReadAsItIs(area);
    }
    Bitmap bitmap(area.width, area.height);
    const unsigned framebuffer = Framebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Rows of four-byte pixels are a multiple of 4 bytes at any width, so the default pack
    // alignment adds no padding between them.
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

}  // namespace gamehost
