/*
 * Looks up both children on creation, then settles at start which canvas stays.
 */
#include "host/boot/LoadSceneCanvas.h"

namespace gamehost {

void LoadSceneCanvas::OnCreate() {
    m_image = Owner().FindChild("remote_image");
    m_bgNotch = Owner().FindChild("bg_notch");
}

void LoadSceneCanvas::OnStart() {
    // The kept canvas outlives a reboot, so a copy from a reloaded scene ends here.
    if (s_instance) return Owner().Destroy();
    my_cookie = s_cookie++;
    s_instance = this;
    Owner().KeepAcrossScenes();
    m_image->SetActive(false);
}

void LoadSceneCanvas::SetImageActive(bool active) {
    s_instance->m_image->SetActive(active);
    s_instance->m_bgNotch->SetActive(active);
}

}  // namespace gamehost
