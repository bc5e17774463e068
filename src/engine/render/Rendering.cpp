#include "engine/render/Rendering.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "base/NestedLists.h"
#include "base/ScopeExit.h"
#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace gamehost {
namespace {

/// An effect may draw a helper camera from inside a drawing, but not without end.
constexpr int kMaxNesting = 4;
/// How far before and behind the screen the overlay reaches, in pixels.
constexpr float kOverlayDepth = 1e5f;

int nesting = 0;
int frameDrawCalls = 0;

auto EnterDrawing() {
    if (nesting == kMaxNesting) throw Error("drawings are nested more than {0} deep", kMaxNesting);
    if (nesting++ == 0) Guard(Rendering::PrepareStep);
    return ScopeExit([] { --nesting; });
}

/// For the enabled cameras in drawing order: a list for each drawing, since a camera's behaviours may draw.
auto& cameraLists = *new NestedLists<Handle<Camera>>;

Handle<RenderTexture> ScreenTexture() {
    static Handle<RenderTexture> screen;
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height())
        screen = Asset::New<RenderTexture>(Screen::Width(), Screen::Height(), 24);
    return screen;
}

/// Kept from one drawing to the next while its camera lives, so that only what changed is copied again. Null for
/// the overlay.
DrawQueue& QueueOf(Camera* camera) {
    // Never freed: their buffers outlive the graphics context.
    static auto& overlay = *new DrawQueue(nullptr);
    static auto& kept = *new std::vector<std::pair<Handle<Camera>, std::unique_ptr<DrawQueue>>>;
    if (!camera) return overlay;
    std::erase_if(kept, [](const auto& entry) { return !entry.first; });
    for (const auto& [owner, queue] : kept)
        if (owner.Get() == camera) return *queue;
    return *kept.emplace_back(camera, std::make_unique<DrawQueue>(camera)).second;
}

/// `between` runs once the opaque things are drawn.
void Paint(Painter& painter, Camera* camera, Shader* replacement, const auto& between) {
    DrawQueue& queue = QueueOf(camera);
    queue.Restart();
    Drawable::SubmitAll(queue);
    const auto& items = queue.Sorted(replacement);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == queue.OpaqueCount()) between();
        painter.Draw(*items[i], replacement);
    }
    if (items.size() == queue.OpaqueCount()) between();
}

const Geometry& WholeTarget() {
    static Geometry quad;
    if (quad.IndexCount() == 0) quad.AppendQuad({-1, -1, 2, 2}, {0, 0, 1, 1});
    return quad;
}

void TellPreCull(Camera& camera) {
    const SceneObject& owner = camera.Owner();
    // By place, since a behaviour may add components to the object.
    for (std::size_t i = 0; i < owner.Components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(owner.Components()[i]);
        if (behaviour && behaviour->IsActiveAndEnabled()) Guard([&] { behaviour->OnPreCull(); });
    }
}

void RunBuffers(CommandBuffer::Run& run, const Camera& camera, CameraEvent event) {
    // A buffer may detach itself or others while it runs.
    static NestedLists<std::shared_ptr<CommandBuffer>> lists;
    const auto buffers = lists.Take();
    buffers->assign(camera.CommandBuffers(event).begin(), camera.CommandBuffers(event).end());
    for (const auto& buffer : *buffers) Guard([&] { run.Execute(*buffer); });
}

/// Copies an area of `source` over one of `target`.
void CopyArea(RenderTexture& source, PixelRect from, RenderTexture& target, PixelRect to) {
    const Vector2 size = source.Size();
    PropertyBlock area;
    area.SetVector("_MainTex_ST", {from.width / size.x, from.height / size.y, from.x / size.x, from.y / size.y});
    Painter(target, to, Matrix4(1))
        .Draw({.geometry = &WholeTarget(),
               .material = Material::Default("Copy").Get(),
               .texture = &source,
               .properties = &area});
}

void PaintCamera(Camera& camera, Shader* replacement = nullptr) {
    Guard(camera.BeforeDraw);
    if (camera.IsAlive()) TellPreCull(camera);
    const PixelRect viewport = camera.IsAlive() ? camera.VisiblePixels() : PixelRect{};
    if (viewport.IsEmpty()) return;

    const auto target = camera.TargetTexture ? camera.TargetTexture : ScreenTexture();
    // A picture of the camera's own size, copied into the target at the end, when it is to be in floating point,
    // or when buffers that take the whole picture would find more of the target in it.
    const PixelRect whole{0, 0, viewport.width, viewport.height};
    const bool own = camera.AllowHdr || (camera.CommandBufferCount() > 0 &&
                                         viewport != PixelRect{0, 0, target->Width(), target->Height()});
    const auto picture =
        own ? RenderTexture::GetTemporary(viewport.width, viewport.height, 16,
                                          camera.AllowHdr ? TextureFormat::RgbFloat : TextureFormat::Rgba)
            : target;
    const PixelRect area = own ? whole : viewport;
    const auto active = RenderTexture::Active();
    const auto restore = ScopeExit([&] { RenderTexture::SetActive(active); });
    RenderTexture::SetActive(picture);
    {
        CommandBuffer::Run run(camera, picture, area);
        if (own && camera.Clear != ClearMode::SolidColor) CopyArea(*target, viewport, *picture, whole);
        Painter painter(*picture, area, camera.Projection() * camera.WorldToCamera());
        if (camera.Clear == ClearMode::SolidColor) painter.ClearColor(camera.BackgroundColor);
        if (camera.Clear != ClearMode::Nothing || own) painter.ClearDepth();
        Paint(painter, &camera, replacement, [&] { RunBuffers(run, camera, CameraEvent::AfterSkybox); });
        RunBuffers(run, camera, CameraEvent::BeforeImageEffects);
    }
    if (own) {
        CopyArea(*picture, whole, *target, viewport);
        RenderTexture::ReleaseTemporary(*picture);
    }
    Guard([&] { camera.AfterDraw(target); });
}

void PaintOverlay(RenderTexture& screen) {
    const Vector2 size = screen.Size();
    Painter painter(screen, glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth));
    painter.ClearDepth();
    Paint(painter, nullptr, nullptr, [] {});
}

/// Draws from a copy of the target, which is never read while it is drawn into.
void FromCopy(RenderTexture& target, const auto& draw) {
    const auto copy = RenderTexture::GetTemporary(target.Width(), target.Height(), 0, target.PixelFormat());
    Rendering::Blit(&target, *copy);
    draw(copy.Get());
    RenderTexture::ReleaseTemporary(*copy);
}

}  // namespace

Bitmap Rendering::ReadScreen() {
    return ReadScreen({0, 0, Screen::Width(), Screen::Height()});
}

Bitmap Rendering::ReadScreen(PixelRect area) {
    Bitmap picture = DrawFrame()->ReadAsItIs(area);
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

void Rendering::Blit(Texture* source, RenderTexture& target, const Material* material, int pass) {
    if (source == &target) {
        const auto copy = RenderTexture::GetTemporary(target.Width(), target.Height(), 0, target.PixelFormat());
        Blit(source, *copy);
        Blit(copy.Get(), target, material, pass);
        RenderTexture::ReleaseTemporary(*copy);
        return;
    }
    if (const auto* drawn = dynamic_cast<RenderTexture*>(source)) DrawCamerasOf(*drawn);

    Painter painter(target);
    painter.ClearDepth();
    painter.Draw({.geometry = &WholeTarget(),
                  .material = material ? material : Material::Default("Copy").Get(),
                  .pass = pass,
                  .texture = source});
}

void Rendering::BlitArea(Texture* source, RenderTexture& target, Rect area, const Material& material, int pass) {
    if (source == &target)
        return FromCopy(target, [&](Texture* copy) { BlitArea(copy, target, area, material, pass); });
    if (const auto* drawn = dynamic_cast<RenderTexture*>(source)) DrawCamerasOf(*drawn);

    // Only the area is drawn, so a material that samples the target for the texels it keeps never needs them.
    static Geometry quad;
    quad.Clear();
    quad.AppendQuad({area.x * 2 - 1, area.y * 2 - 1, area.width * 2, area.height * 2}, area);
    Painter painter(target);
    painter.Draw({.geometry = &quad, .material = &material, .pass = pass, .texture = source});
}

void Rendering::Clear(RenderTexture& target, Color color) {
    Painter painter(target);
    painter.ClearColor(color);
    painter.ClearDepth();
}

namespace {

RenderTexture& ActiveTarget() {
    const auto active = RenderTexture::Active();
    if (!active) throw Error("no render texture is active");
    return *active;
}

}  // namespace

void Rendering::Blit(Texture* source, const Material* material, int pass) {
    Blit(source, ActiveTarget(), material, pass);
}

void Rendering::Clear(Color color) {
    Clear(ActiveTarget(), color);
}

Handle<RenderTexture> Rendering::DrawFrame() {
    const auto drawing = EnterDrawing();
    const auto callsBefore = Painter::DrawCallCount();
    Clear(*ScreenTexture(), {0, 0, 0, 1});
    const auto cameras = cameraLists.Take();
    Camera::AllInto(*cameras);
    for (const auto& camera : *cameras)
        if (camera) PaintCamera(*camera);
    PaintOverlay(*ScreenTexture());
    Guard([] { Rendering::OverlayStep(*ScreenTexture()); });
    frameDrawCalls = static_cast<int>(Painter::DrawCallCount() - callsBefore);
    return ScreenTexture();
}

void Rendering::DrawFrameIntoWindow() {
    RenderTexture& screen = *ScreenTexture();
    screen.EnterWindow();
    const ScopeExit leave([&] { screen.LeaveWindow(); });
    DrawFrame();
}

bool Rendering::IsFrameUnchanged() {
    return UnchangedStep && !OverlayStep && UnchangedStep();
}

void Rendering::Prepare() {
    const auto drawing = EnterDrawing();
}

void Rendering::DrawCamera(Camera& camera, Shader* replacement) {
    const auto drawing = EnterDrawing();
    PaintCamera(camera, replacement);
}

void Rendering::DrawCamerasOf(const RenderTexture& target) {
    if (nesting > 0) return;
    const auto drawing = EnterDrawing();
    const auto lease = cameraLists.Take();
    std::vector<Handle<Camera>>& cameras = *lease;
    Camera::AllInto(cameras);
    if (std::ranges::none_of(cameras, [&](const auto& camera) { return camera->TargetTexture.Get() == &target; }))
        return;
    for (const auto& camera : cameras)
        if (camera && camera->TargetTexture) PaintCamera(*camera);
}

int Rendering::DrawCallCount() {
    return frameDrawCalls;
}

}  // namespace gamehost
