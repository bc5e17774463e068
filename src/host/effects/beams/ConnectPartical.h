#pragma once

#include <map>

#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// A beam of stretched particles from `start` to `target`: each frame it turns `line` along the beam, stretches
/// every listed renderer by the beam's length, and puts `boom` at the end. It waits while the game's time stands.
class ConnectPartical final : public Behaviour {
public:
    struct SceneObjectInfo {
        /// Carries a particle system renderer.
        Handle<SceneObject> sceneObject;
        /// The length factor of that renderer.
        float val = 0;

        void Describe(Fields& fields);
    };

    /// Keyed by the object itself, also once it is gone.
    struct ByIdentity {
        bool operator()(const HandleBase& a, const HandleBase& b) const {
            return std::less<const void*>()(a.Identity(), b.Identity());
        }
    };
    using Factors = std::map<Handle<ParticleSystemRenderer>, float, ByIdentity>;

    std::vector<SceneObjectInfo> allObjects;
    /// The map below was built.
    bool inited = false;
    /// For scripts; the beam does not read it.
    Handle<Transform> me;
    Handle<Transform> target;
    Handle<Transform> start;
    /// Turned so that its −x points along the beam.
    Handle<Transform> line;
    /// Placed at the beam's end.
    Handle<Transform> boom;
    /// A fixed end; zero lets the target give the end.
    Vector3 attackPos{};
    Factors allObjectDict;
    Vector3 targetOffset{};
    Vector3 startOffset{};
    Vector3 startPos{};
    Vector3 endPos{};
    float length_coef = 0.5f;
    bool _begin_show = false;

    void SetAttach(const Handle<SceneObject>& object);
    void Detach();
    /// For scripts, not the life-cycle steps, whose names they share but for their case.
    void onEnable() { _begin_show = true; }  // NOLINT(bugprone-virtual-near-miss)
    void onDisable() { Detach(); }           // NOLINT(bugprone-virtual-near-miss)
    void updateEndPos(float x, float y, float z) { attackPos = {x, y, z}; }

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    /// Two entries on one renderer are an error; one without a renderer is passed over.
    void OnCreate() override;
};

}  // namespace gamehost
