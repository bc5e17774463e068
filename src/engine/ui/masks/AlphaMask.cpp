/*
 * Draws the graphic of each enabled mask into a texture of the screen's size, which the modifiers
 * below multiply into their graphics' alpha. The first enable hooks two walks over a shared list
 * of enabled masks: the layout phase adopts graphics that lack a modifier, and the prepare step
 * redraws the textures. A mask owns its texture from `OnEnable` to `OnDisable`, and whenever that
 * texture changes, the graphics below are marked dirty, because their material copies still hold
 * the earlier one.
 */
#include "engine/ui/masks/AlphaMask.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MainLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/masks/AlphaMasked.h"

namespace gamehost {
namespace {

/// How far before and behind the screen an overlay mask reaches, in pixels.
constexpr float kOverlayDepth = 1e5f;

// Allocated and never deleted, so the hooks below can still walk it while statics are being
// destroyed.
auto& enabled = *new std::vector<AlphaMask*>;

}  // namespace

void AlphaMask::OnEnable() {
    static const bool joined = [] {
        Rendering::PrepareStep += DrawAll;
        // By index, since adopting may enable or disable masks, and without a copy, so that a frame allocates
        // nothing.
        MainLoop::On(MainLoop::Phase::Layout, [] {
            for (std::size_t index = 0; index < enabled.size(); ++index) enabled[index]->AdoptGraphicsBelow();
        });
        return true;
    }();
    (void)joined;
    enabled.push_back(this);
    // The texture comes first, so that materials rebuilt below find one to read; the refresh comes
    // after adopting, so that it reaches newly adopted graphics too.
    TakeTexture();
    AdoptGraphicsBelow();
    RefreshGraphicsBelow();
    GraphicModifier::OnEnable();
}

void AlphaMask::OnDisable() {
    std::erase(enabled, this);
    if (const auto texture = std::exchange(m_texture, {})) RenderTexture::ReleaseTemporary(*texture);
    RefreshGraphicsBelow();
    GraphicModifier::OnDisable();
}

void AlphaMask::OnDestroy() {
    if (const auto hidden = std::exchange(m_hidden, {})) hidden->DestroyNow();
}

void AlphaMask::AdoptGraphicsBelow() {
    // The version is stored before the walk. With 7 stored, a call at 7 returns at once, while one
    // at 8 stores 8 and searches; changes made by the walk itself lead to another one.
    if (std::exchange(m_adoptedAt, Canvas::HierarchyVersion()) == Canvas::HierarchyVersion()) return;
    for (const auto& graphic : Owner().GetComponents<Graphic>(SceneObject::Search::ActiveChildren)) {
        if (!graphic || &graphic->Owner() == &Owner() || graphic->GetComponent<AlphaMasked>()) continue;
        graphic->Owner().AddComponent<AlphaMasked>();
    }
}

void AlphaMask::RefreshGraphicsBelow() const {
    for (const auto& graphic : Owner().GetComponents<Graphic>(SceneObject::Search::ActiveChildren))
        if (graphic && &graphic->Owner() != &Owner()) graphic->SetMaterialDirty();
}

void AlphaMask::TakeTexture() {
    const int width = Screen::Width(), height = Screen::Height();
    if (m_texture && m_texture->Width() == width && m_texture->Height() == height) return;
    if (const auto old = std::exchange(m_texture, RenderTexture::GetTemporary(width, height)))
        RenderTexture::ReleaseTemporary(*old);
    RefreshGraphicsBelow();
}

Handle<Material> AlphaMask::ModifyMaterial(const Handle<Material>& material) {
    if (m_showMaskGraphic || !material) return material;
    // One transparent copy is kept per source material, and replaced when a different source
    // arrives.
    if (!m_hidden || m_hiddenSource != material) {
        if (m_hidden) m_hidden->DestroyNow();
        m_hidden = material->Duplicate().As<Material>();
        m_hidden->SetMainColor({0, 0, 0, 0});
        m_hiddenSource = material;
    }
    return m_hidden;
}

void AlphaMask::DrawAll() {
    for (std::size_t index = 0; index < enabled.size(); ++index) enabled[index]->Draw();
}

void AlphaMask::Draw() {
    TakeTexture();
    const auto graphic = GetGraphic();
    const Canvas* canvas = graphic ? graphic->GetCanvas() : nullptr;
    // Cleared even when nothing is drawn after it: a mask whose graphic is disabled then hides
    // what is below, instead of keeping its last shape.
    Rendering::Clear(*m_texture, {0, 0, 0, 0});
    if (!canvas || !graphic->IsActiveAndEnabled()) return;

    const Handle<Camera> camera = canvas->EventCamera();
    // Without a camera, one world unit is one pixel from the bottom left: on a 1920 wide screen, x
    // = 960 lands at 0 in clip space, the middle.
    const Matrix4 viewProjection = camera ? camera->Projection() * camera->WorldToCamera()
                                          : glm::orthoLH_NO(0.0f, m_texture->Size().x, 0.0f, m_texture->Size().y,
                                                            -kOverlayDepth, kOverlayDepth);
    Painter painter(*m_texture,
                    camera ? camera->VisiblePixels() : PixelRect{0, 0, m_texture->Width(), m_texture->Height()},
                    viewProjection);
    const Handle<Material> material = graphic->GetMaterial();
    painter.Draw({.geometry = &graphic->CurrentMesh(),
                  .model = graphic->GetTransform().LocalToWorld(),
                  .material = material.Get(),
                  .texture = graphic->MainTexture().Get()});
}

void AlphaMask::Describe(Fields& fields) {
    GraphicModifier::Describe(fields);
    fields("ShowMaskGraphic", m_showMaskGraphic);
}

}  // namespace gamehost
