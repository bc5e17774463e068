#pragma once

#include <functional>

#include "base/Callback.h"
#include "engine/render/RenderTexture.h"

namespace gamehost {

class Camera;
class Material;
class Shader;

/// Makes the pictures. A window has the frame drawn every time; headless, the graphics context is opened and the
/// frame drawn only when pixels are read, or when a copy or a camera's picture is asked for outright. Everything
/// here throws when no context can be opened. Main thread only.
class Rendering {
public:
    /// Runs before anything is gathered for drawing, which may be in the middle of a frame or several times in
    /// one: the place to bring stale layouts and meshes up to date.
    static inline Action<> PrepareStep;
    /// Draws over the overlay canvases, into the screen's picture: the place of the immediate-mode GUI.
    static inline Action<RenderTexture&> OverlayStep;
    /// Asked before each frame of the window: true when the frame would show what the window shows already, which
    /// is then neither drawn nor shown again. It calls `Prepare` before it compares what is to be drawn.
    static inline std::function<bool()> UnchangedStep;

    /// The screen as the scenes stand now, opaque. Throws for an area that is empty or not wholly inside.
    static Bitmap ReadScreen();
    static Bitmap ReadScreen(PixelRect area);

    /// Draws over the whole target, with the source as "_MainTex" unless it is null. Without a material it is a
    /// plain copy; a `pass` of -1 means all. Source and target may be the same.
    static void Blit(Texture* source, RenderTexture& target, const Material* material = nullptr, int pass = -1);
    /// Draws over the part `area` of the target, in its texture coordinates, which the shader gets as `vUv`; the
    /// rest of the target stays as it is. Source and target may be the same.
    static void BlitArea(Texture* source, RenderTexture& target, Rect area, const Material& material,
                         int pass = -1);
    static void Clear(RenderTexture& target, Color color);
    /// The same into `RenderTexture::Active`. Throws when none is.
    static void Blit(Texture* source, const Material* material = nullptr, int pass = -1);
    static void Clear(Color color);

    /// The enabled cameras, then the overlay. The result is the screen's picture until the next drawing.
    static Handle<RenderTexture> DrawFrame();
    /// The same straight into the window's own pixels, which are of the screen's size, so that nothing is copied
    /// there; the screen's picture holds nothing of it. The window's alpha is 1 throughout.
    static void DrawFrameIntoWindow();
    /// Throws when called from inside too many other drawings.
    static void DrawCamera(Camera& camera, Shader* replacement = nullptr);
    /// When an enabled camera has this target: all that have one, since each may see another's. Does nothing while
    /// a drawing is under way.
    static void DrawCamerasOf(const RenderTexture& target);

    /// Asks `UnchangedStep`. Always false while the overlay step has listeners, for what they draw may change in
    /// any frame.
    static bool IsFrameUnchanged();
    /// Brings what is drawn up to date, as a drawing does first.
    static void Prepare();

    /// Of the latest `DrawFrame`.
    static int DrawCallCount();
};

}  // namespace gamehost
