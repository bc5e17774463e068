/*
 * Converts between seconds and parts of the clip's length; without a clip it reads 0 and setting
 * changes nothing.
 */
#include "engine/animation/ClipState.h"

namespace gamehost {

float ClipState::NormalizedTime() const {
    return m_clip ? time / m_clip->length : 0;
}

void ClipState::SetNormalizedTime(float part) {
    if (m_clip) time = part * m_clip->length;
}

}  // namespace gamehost
