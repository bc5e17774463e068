/*
 * Carries each frame of a movie from the player to what the object draws with. `OnCreate` makes
 * the player and subscribes to it. From then on a shown frame runs one handler, which settles the
 * shader and passes it with the texture to the derived class's `Show`.
 */
#include "engine/video/MovieMaterial.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"

namespace gamehost {

void MovieMaterial::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("MoviePath", MoviePath);
    fields("PlayOnStart", PlayOnStart);
    fields("Additive", Additive);
}

void MovieMaterial::OnCreate() {
    m_player = MoviePlayer::New(Owner().GetOrAddComponent<VideoPlayer>());
    // Both handlers capture this handle instead of `this`, and do nothing once it tests false.
    const Handle<MovieMaterial> self(this);
    m_player->OnStatusChange += MoviePlayer::StatusChangeCallback([self](MovieStatus status) {
        // The next frame then asks for a shader again instead of reusing `m_shader`.
        if (self && status == MovieStatus::Prep) self->m_chosen = false;
    });
    Owner().GetComponent<VideoPlayer>()->FrameShown +=
        VideoPlayer::FrameReadyEventHandler([self](Handle<VideoPlayer>, std::int64_t) {
            if (!self) return;
            if (!std::exchange(self->m_chosen, true))
                self->m_shader = self->m_player->ChooseShader(self->Additive);
            self->Show(self->m_player->GetTexture(), self->m_shader);
        });
    // Opened only after both handlers are subscribed, so that they miss no status or frame.
    if (MoviePath.empty()) return;
    m_player->SetFile(MoviePath);
    if (PlayOnStart) m_player->Start();
}

void MovieMaterial::OnPause(bool paused) {
    if (paused) {
        // A movie already paused by other code leaves this false, and so stays paused when the app
        // resumes.
        m_pausedByApp = m_player->GetStatus() == MovieStatus::Playing && !m_player->IsPaused();
        if (m_pausedByApp) m_player->Pause(true);
    } else if (std::exchange(m_pausedByApp, false)) {
        m_player->Pause(false);
    }
    OnApplicationPause(Handle<MovieMaterial>(this), paused);
}

void MovieRenderer::Show(const Handle<Texture>& frame, const Handle<Shader>& shader) {
    const auto renderer = Owner().GetComponent<Renderer>();
    if (!renderer) return;
    const Handle<Material> material = renderer->OwnMaterial();
    if (!material) return;
    if (shader && material->GetShader() != shader) material->SetShader(shader);
    material->SetMainTexture(frame);
}

void MovieGraphic::Show(const Handle<Texture>& frame, const Handle<Shader>& shader) {
    const auto image = Owner().GetOrAddComponent<RawImage>();
    image->SetTexture(frame);
    // Tested on every frame: a material is made only where none is assigned or its shader differs.
    if (shader && (!image->AssignedMaterial() || image->AssignedMaterial()->GetShader() != shader))
        image->SetMaterial(Asset::New<Material>(shader));
}

}  // namespace gamehost
