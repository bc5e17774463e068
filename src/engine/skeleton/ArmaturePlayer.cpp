/*
 * Forwards to the view, which holds the playing flag and the last name, so all players of one view
 * act on the same playback. Without a skeleton the time scale reads as 1 and setting it does
 * nothing.
 */
#include "engine/skeleton/ArmaturePlayer.h"

#include "engine/skeleton/ArmatureView.h"

namespace gamehost {

void ArmaturePlayer::Play(const std::string& animation, int playTimes) {
    m_view->Play(animation, playTimes);
}

void ArmaturePlayer::Stop() {
    m_view->m_playing = false;
}

bool ArmaturePlayer::IsPlaying() const {
    return m_view->m_playing;
}

std::string ArmaturePlayer::LastAnimationName() const {
    return m_view->m_animation;
}

float ArmaturePlayer::TimeScale() const {
    const auto& state = m_view->GetAnimationState();
    return state ? state->TimeScale : 1;
}

void ArmaturePlayer::SetTimeScale(float scale) {
    if (const auto& state = m_view->GetAnimationState()) state->TimeScale = scale;
}

}  // namespace gamehost
