#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Tween;

/// An animated UI line from its object to a marker: the image `lineObject` turns towards `targetObject` and
/// stretches to reach it, its texture scrolls for ever, and the marker's first child bobs up and down.
class MoveLine final : public Behaviour {
public:
    /// Not read.
    Vector2 mapSize{};
    Handle<SceneObject> targetObject;
    /// A UI image.
    Handle<SceneObject> lineObject;
    /// Seconds of one scroll of the line's texture.
    float lineEffectDuration = 1;
    /// Seconds of one bob of the marker.
    float targetEffectDuration = 1;
    /// The line image's own material; one that has none gets a copy first.
    Handle<Material> lineMat;

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnStart() override;
    /// Ends both endless tweens, then puts the texture back.
    void OnDestroy() override;

private:
    std::shared_ptr<Tween> m_bob;
    std::shared_ptr<Tween> m_scroll;
};

}  // namespace gamehost
