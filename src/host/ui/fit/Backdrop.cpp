/*
 * Makes its camera on the first Show and reuses it afterwards, while colour, size and quad are set
 * anew on each call. Submit adds the quad for that camera alone, and without a picture only the
 * background colour remains. Hide must destroy the camera's object, since it is kept across scene
 * changes.
 */
#include "host/ui/fit/Backdrop.h"

#include <limits>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"

namespace gamehost {

void Backdrop::Show(Color color, const Handle<Texture>& picture, bool repeat) {
    const Vector2 screen(Screen::Width(), Screen::Height());
    if (!m_camera) {
        m_camera = SceneObject::New("Backdrop")->AddComponent<Camera>();
        m_camera->Owner().KeepAcrossScenes();
        m_camera->Depth = std::numeric_limits<float>::lowest();
        m_camera->CullingMask = {0};
        m_camera->Orthographic = true;
        m_camera->NearClipPlane = -1;
    }
    m_camera->BackgroundColor = color;
    // Half the height makes one unit one pixel, to match the quad, which is measured in pixels.
    m_camera->OrthographicSize = screen.y / 2;

    m_picture = picture;
    Vector2 copies{1};
    if (picture && repeat) {
        picture->Wrap = WrapMode::Repeat;
        // A 512 by 512 picture on 1080 by 1920 gives 2 by 3 copies, slightly stretched; one larger
        // than the screen still gets 1.
        copies = glm::max(glm::floor(screen / picture->Size()), 1.0f);
    }
    m_quad.Clear();
    m_quad.AppendQuad(Rect::Between(-screen / 2.0f, screen / 2.0f), Rect::Between({}, copies));
    SetShown(true);
}

void Backdrop::Hide() {
    SetShown(false);
    if (m_camera) std::exchange(m_camera, {})->Owner().DestroyNow();
}

void Backdrop::Submit(DrawQueue& queue) {
    if (!m_picture || !m_camera || queue.GetCamera() != m_camera.Get()) return;
    queue.Begin(*m_camera, {});
    queue.Add(
        {.geometry = &m_quad, .material = Material::Default("UI/Default").Get(), .texture = m_picture.Get()});
}

}  // namespace gamehost
