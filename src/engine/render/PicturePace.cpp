/*
 * Remembers a change until a frame may show it: 5 ms after the last picture an unpaced frame is
 * refused and the change stays owed, while at 17 ms it is shown.
 */
#include "engine/render/PicturePace.h"

namespace gamehost {

bool PicturePace::IsDue(bool changed, bool unpaced, Clock::time_point now) {
    m_owed = m_owed || changed;
    if (!m_owed || (unpaced && now - m_lastShown < kRefresh)) return false;
    m_owed = false;
    return true;
}

}  // namespace gamehost
