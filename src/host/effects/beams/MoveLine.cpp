#include "host/effects/beams/MoveLine.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gamehost {
namespace {

constexpr std::string_view kTexture = "_MainTex";
constexpr Vector2 kScroll{-0.115f, 0};
/// Units up and down.
constexpr float kBob = 10;

}  // namespace

void MoveLine::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("mapSize", mapSize);
    fields("targetObject", targetObject);
    fields("lineObject", lineObject);
    fields("lineEffectDuration", lineEffectDuration);
    fields("targetEffectDuration", targetEffectDuration);
}

void MoveLine::OnStart() {
    const Handle<Image> image = lineObject->GetComponent<Image>();
    // The texture is scrolled in a material of the line's own, never in one that others share.
    if (!image->AssignedMaterial()) {
        const Handle<Material> copy = image->GetMaterial()->Duplicate().As<Material>();
        copy->SetName(image->GetMaterial()->Name() + "_Instance");
        image->SetMaterial(copy);
    }
    lineMat = image->GetMaterial();
    lineMat->SetTextureOffset(kTexture, {0, 0});

    const auto children = targetObject->Children();
    if (!children.empty()) {
        Transform& marker = children.front()->GetTransform();
        const float half = targetEffectDuration * 0.5f;
        const auto up = Tweens::LocalMove(marker, {0, kBob, 0}, half);
        const auto down = Tweens::LocalMove(marker, {0, -kBob, 0}, half);
        up->SetRelative(true);
        down->SetRelative(true);
        // Each tween takes its start as it is built: the way down starts where the way up ends.
        down->ChangeStartValue(up->StartValue() + Vector3(0, kBob, 0));
        const auto bob = Tweens::NewSequence();
        bob->Append(up).Append(down);
        bob->loops = -1;
        m_bob = bob;
    }

    const Handle<Material> material = lineMat;
    const auto scroll = Tweens::To<Vector2>([material] { return material->GetTextureOffset(kTexture); },
                                            [material](const Vector2& offset) {
                                                if (material) material->SetTextureOffset(kTexture, offset);
                                            },
                                            kScroll, lineEffectDuration);
    scroll->SetTarget(lineMat);
    scroll->loops = -1;
    m_scroll = scroll;
}

void MoveLine::OnFrame() {
    if (!targetObject || !lineObject) return;
    const Vector3 to = targetObject->GetTransform().LocalPosition();
    // Whole turns aside, the angle of the marker seen from the origin; at the origin itself, none.
    const float angle = glm::degrees(std::atan2(to.y, to.x));
    Transform& line = lineObject->GetTransform();
    const Vector3 euler = line.EulerAngles();
    line.SetEulerAngles({euler.x, euler.y, angle});
    if (auto* rect = RectTransform::Of(*lineObject)) rect->SetSize(kAxisX, glm::length(to));
}

void MoveLine::OnDestroy() {
    for (const auto& tween : {m_bob, m_scroll})
        if (tween) tween->Kill();
    if (lineMat) lineMat->SetTextureOffset(kTexture, {0, 0});
}

}  // namespace gamehost
