#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class SpriteMaterialController;

/// Hands the same calls to the `SpriteMaterialController`s of a list of scene objects. Objects without one, and
/// controllers that have no material yet because their object was never active, are passed over.
class SpriteMatCtrllerGroup final : public Behaviour {
public:
    /// At design time.
    std::vector<Handle<SceneObject>> nodes;

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color value);
    void SwitchMaterial(int index);
    /// All get the same start: the time since the scene was loaded, read once.
    void ResetTime();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    template <class Call>
    void ForEach(Call call);

    /// Found at creation, one for each node that existed then.
    std::vector<Handle<SpriteMaterialController>> m_ctrllers;
};

}  // namespace gamehost
