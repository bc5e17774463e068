#pragma once

#include "engine/ui/Image.h"
#include "lua/Reference.h"

namespace gamehost {

/// A black image over the screen that fades the scene out and in again. Main thread only.
class SceneShadow final : public Behaviour {
public:
    enum class FadeState { None, FadeOut, FadeIn };

    /// The latest one created; scripts may set it.
    static inline Handle<SceneShadow> Instance;

    /// For scripts; not read.
    float m_shadowSpeed = 1;
    /// A fade runs.
    bool m_isFade = false;
    /// Seconds.
    float m_fadeProgress = 0;
    /// Seconds.
    float m_fadeInterval = 2;
    Handle<Image> m_shadow;
    FadeState m_nowFadeState = FadeState::None;

    /// To black over that many seconds; 0 or less at once. The image stays shown.
    void FadeOut(float time) { SetFadeState(FadeState::FadeOut, time); }
    /// From black over that many seconds; at its end the image is hidden.
    void FadeIn(float time) { SetFadeState(FadeState::FadeIn, time); }
    void SetFadeState(FadeState state, float time);
    /// Whether a fade runs.
    bool GetFadeState() const { return m_isFade; }
    /// Fades out, waits `time` seconds, runs the script function as a routine to its end, and fades in.
    void BeginFadeInAndOut(float time, lua::Function routine);

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnCreate() override;

private:
    Routine FadeInAndOut(float time, lua::Function routine);
};

}  // namespace gamehost
