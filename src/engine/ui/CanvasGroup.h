#pragma once

#include "engine/ui/UIComponent.h"

namespace gamehost {

/// Fades, disables or lets pointers through everything at and below its object.
class CanvasGroup final : public UIComponent {
public:
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;

        bool operator==(const Effect&) const = default;
    };

    /// Of all groups at and above the object together.
    static Effect EffectOn(const SceneObject& object);
    /// What the group makes of the effect of those above it.
    Effect After(Effect above) const;

    float Alpha() const { return m_own.alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_own.interactable; }
    void SetInteractable(bool interactable) { SetField(m_own.interactable, interactable); }
    bool BlocksRaycasts() const { return m_own.blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { SetField(m_own.blocksRaycasts, blocks); }
    bool IgnoresParentGroups() const { return m_ignoreParents; }
    void SetIgnoreParentGroups(bool ignore) { SetField(m_ignoreParents, ignore); }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override { OnFieldsChanged(); }

    Effect m_own;
    bool m_ignoreParents = false;
};

}  // namespace gamehost
