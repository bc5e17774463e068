/*
 * Owns one material copy for a renderer and routes every value through it. Creation and
 * SwitchMaterial both take a fresh copy and then write the atlas rectangle to it; whoever replaces
 * or ends a copy destroys it.
 */
#include "host/ui/materials/SpriteMaterialController.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void SpriteMaterialController::OnCreate() {
    m_sprite = GetComponent<SpriteRenderer>();
    m_renderer = GetComponent<Renderer>();
    if (m_renderer) m_material = m_renderer->OwnMaterial();
    ApplyAtlasRect();
}

void SpriteMaterialController::OnDestroy() {
    // The handle is emptied before the material is destroyed, so GetMaterial cannot return the
    // dying one.
    if (const auto material = std::exchange(m_material, {})) material->DestroyNow();
}

Material& SpriteMaterialController::Own() const {
    if (!m_material) throw Error("{0} has no material of its own", *this);
    return *m_material;
}

void SpriteMaterialController::SetFloat(std::string_view name, float value) {
    Own().SetFloat(name, value);
}

void SpriteMaterialController::SetVector(std::string_view name, Vector4 value) {
    Own().SetVector(name, value);
}

void SpriteMaterialController::SetColor(std::string_view name, Color value) {
    Own().SetColor(name, value);
}

void SpriteMaterialController::ResetTime(float startTime) {
    if (startTime < 0) startTime = static_cast<float>(Time::SinceSceneLoad());
    Own().SetFloat("_StartTime", startTime);
}

void SpriteMaterialController::SwitchMaterial(int index) {
    if (index < 0 || index >= std::ssize(materials) || !m_renderer) return;
    // The renderer gets its new material before the old copy is destroyed, so it is not left
    // drawing a dead one. Values set on the old copy are not carried over; only the atlas
    // rectangle is written again.
    m_renderer->SetSharedMaterial(materials[index]);
    if (const auto old = std::exchange(m_material, {})) old->DestroyNow();
    m_material = m_renderer->OwnMaterial();
    ApplyAtlasRect();
}

void SpriteMaterialController::ApplyAtlasRect() const {
    if (!m_material || !m_sprite || !m_sprite->Sprite) return;
    const Rect uv = m_sprite->Sprite->OuterUv();
    m_material->SetVector("_uvRect", {uv.Min(), uv.Max()});
}

void SpriteMaterialController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("materials", materials);
}

}  // namespace gamehost
