#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Shows the parts of an effect that the effect level chosen by the scripts allows, and hides the rest. The level
/// is the configuration value "effect_level"; nothing is shown or hidden unless "enable_effect_control" is
/// "true". It reads them at creation, at `Init` and when enabled again, never while it stays enabled.
class EffectControl : public Behaviour {
public:
    enum class EffectLevel { LOW, MID, HIGH };

    /// Set by editing tools: the level shown stays as it is.
    static inline bool isEditMode = false;

    EffectLevel effectDisplayLevel = EffectLevel::HIGH;
    /// Shown at `HIGH` only.
    std::vector<Handle<SceneObject>> highObjs;
    /// Shown at `MID` and `HIGH`.
    std::vector<Handle<SceneObject>> midObjs;
    /// Shown at every level.
    std::vector<Handle<SceneObject>> lowObjs;

    /// Takes the level anew and shows it, as at creation.
    void Init();
    /// The whole decimal number of "effect_level", or `MID` when it is absent or no such number.
    EffectLevel ComputeEffectLevel() const;
    static bool IsEnableEffectControl();
    /// Activates the objects of the level shown, then deactivates the others of the three lists.
    void RefreshEffect();
    /// 0 gives `lowObjs`, 1 adds `midObjs`, any other number all three lists.
    std::vector<Handle<SceneObject>> GetSceneObjects(EffectLevel level) const;

    // For the editor.
    /// Once to a list; a level other than the three is an error.
    void AddEffectObject(const Handle<SceneObject>& object, EffectLevel level);
    void ClearAllObjects();
    /// Adds each grandchild of the object at the level that ends its name, upper-cased, or at `LOW`.
    void AutoAddEffectObjects();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void AddEffectObjectsRec(const SceneObject& object, int depth);
};

}  // namespace gamehost
