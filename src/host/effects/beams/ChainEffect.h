#pragma once

#include <array>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// A straight line of the line renderer on its object from `start` to `target`, shown only while both exist.
class ChainEffect final : public Behaviour {
public:
    Handle<Transform> start;
    Handle<Transform> target;
    Handle<LineRenderer> m_LineRenderer;
    /// In the world.
    std::array<Vector3, 2> m_Positions{};
    /// Disabling forgets both ends, which hides the line.
    bool m_HideAndUnbind = true;
    bool m_IsVisible = false;

    void SetStartTransform(const Handle<Transform>& transform);
    void SetTargetTransform(const Handle<Transform>& transform);
    void SetHideAndUnbind(bool hide) { m_HideAndUnbind = hide; }

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ApplyVisibility(bool force);
};

}  // namespace gamehost
