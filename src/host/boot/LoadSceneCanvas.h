#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// The canvas that covers a change of scenes. The first one is kept for good; later ones destroy themselves.
class LoadSceneCanvas : public Behaviour {
public:
    static Handle<LoadSceneCanvas> Instance() { return s_instance; }
    /// Shows or hides the kept canvas's children "remote_image" and "bg_notch".
    static void SetImageActive(bool active);

    /// How many canvases were kept before this one.
    int my_cookie = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Handle<LoadSceneCanvas> s_instance;
    static inline int s_cookie = 0;
    Handle<SceneObject> m_image;
    Handle<SceneObject> m_bgNotch;
};

}  // namespace gamehost
