#include "host/ui/windows/PivotOrderUILayer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "host/ui/windows/SortingOrder.h"

namespace gamehost {
namespace {

/// Lets the window's own order be set first.
constexpr float kDelay = 0.03f;

std::optional<std::int64_t> OffsetIn(std::string_view name) {
    const auto sign = name.rfind(name.find('+') != std::string_view::npos ? '+' : '-');
    const auto value = sign == std::string_view::npos ? std::nullopt : ParseNumber<int>(name.substr(sign + 1));
    if (!value) return std::nullopt;
    return name[sign] == '+' ? *value : -std::int64_t{*value};
}

}  // namespace

void PivotOrderUILayer::RefreshTranform(const Transform& transform) const {
    const SceneObject& object = transform.Owner();
    if (const auto offset = OffsetIn(object.Name()); offset && object.GetComponent<ParticleSystem>()) {
        if (const auto renderer = object.GetComponent<Renderer>())
            renderer->SortingOrder = OffsetOrder(m_baseOrderValue, *offset);
    }
    for (const SceneObject* child : object.Children()) RefreshTranform(child->GetTransform());
}

void PivotOrderUILayer::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("baseOrderObj", baseOrderObj);
    fields("baseOrderValue", m_baseOrderValue);
}

Routine PivotOrderUILayer::RefreshSoon() {
    co_await Seconds{kDelay};
    const auto group = baseOrderObj ? baseOrderObj->GetComponent<SortingGroup>() : nullptr;
    if (!group) co_return;
    m_baseOrderValue = group->SortingOrder;
    RefreshTranform(GetTransform());
}

}  // namespace gamehost
