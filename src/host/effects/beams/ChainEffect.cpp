/*
 * Keeps a two-point line on its two end transforms. The setters only store an end and its
 * position; the next OnFrame compares the ends with m_IsVisible, switches the renderer if that
 * changed, and then places the points.
 */
#include "host/effects/beams/ChainEffect.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "host/effects/beams/LinePoints.h"

namespace gamehost {

void ChainEffect::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("start", start);
    fields("target", target);
    fields("m_HideAndUnbind", m_HideAndUnbind);
}

void ChainEffect::OnCreate() {
    m_LineRenderer = GetComponent<LineRenderer>();
    m_Positions.fill(GetTransform().Position());
}

void ChainEffect::OnStart() {
    if (m_LineRenderer) PlaceLinePoints(*m_LineRenderer, m_Positions);
    // Forced, because m_IsVisible starts out false: without ends the call would otherwise return
    // early and leave the renderer as the design had it.
    ApplyVisibility(true);
}

void ChainEffect::OnFrame() {
    // Has to come before the positions are read: past the next line both ends are known to exist.
    ApplyVisibility(false);
    if (!m_IsVisible) return;
    m_Positions = {start->Position(), target->Position()};
    if (m_LineRenderer) PlaceLinePoints(*m_LineRenderer, m_Positions);
}

void ChainEffect::OnDisable() {
    if (!m_HideAndUnbind) return;
    start = nullptr;
    target = nullptr;
    // The ends are cleared first, since visibility is worked out from them.
    ApplyVisibility(false);
}

void ChainEffect::SetStartTransform(const Handle<Transform>& transform) {
    start = transform;
    if (transform) m_Positions[0] = transform->Position();
}

void ChainEffect::SetTargetTransform(const Handle<Transform>& transform) {
    target = transform;
    if (transform) m_Positions[1] = transform->Position();
}

void ChainEffect::ApplyVisibility(bool force) {
    const bool visible = start && target;
    if (visible == m_IsVisible && !force) return;
    m_IsVisible = visible;
    if (m_LineRenderer) m_LineRenderer->SetEnabled(visible);
}

}  // namespace gamehost
