#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

class Label;

/// Switches the bullet tool between previewing flights and editing them: each mode shows its panel and its root,
/// and the child "Mode" says which is on.
class BulletEditorManager : public Behaviour {
public:
    static inline Handle<BulletEditorManager> m_Instance;

    void ToggleMode();

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

    Handle<SceneObject> PreviewPanel;
    Handle<SceneObject> EditPanel;
    Handle<SceneObject> PreviewRoot;
    Handle<SceneObject> EditRoot;
    bool isPreview = true;

private:
    void OnEnable() override;
    void OnStart() override;
    void ShowMode();

    Handle<Label> m_Text;
};

}  // namespace gamehost
