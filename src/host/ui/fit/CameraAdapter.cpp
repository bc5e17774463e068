/*
 * Compares the screen size with the last one in each frame, and on a change works out new ratios
 * and starts a routine that applies them. The routine spans frames, so m_updateRect lets one at a
 * time past its opening wait. m_lastSize also serves as a request: clearing it makes the next
 * frame adapt again.
 */
#include "host/ui/fit/CameraAdapter.h"

#include "base/ScopeExit.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

}  // namespace

Vector2 CameraAdapter::GetScreenViewSize() const {
    return m_ratios * ScreenSize();
}

Vector2 CameraAdapter::GetScreenOrigin() const {
    // Half of what the cameras leave free: at 1920 by 1080 with ratios 0.5625 and 1, the origin is
    // (420, 0) and the view 1080 by 1080.
    return (1.0f - m_ratios) * ScreenSize() / 2.0f;
}

void CameraAdapter::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("minRatio", minRatio);
    fields("maxRatio", maxRatio);
    fields("cameras", cameras);
    fields("backGroundColor", backGroundColor);
    fields("backGroundTexture", backGroundTexture);
    fields("textureRepeat", textureRepeat);
}

void CameraAdapter::OnStart() {
    if (const auto own = GetComponent<Camera>(); own && cameras.empty()) cameras.push_back(own);
    AdaptCamera();
}

void CameraAdapter::OnFrame() {
    if (m_lastSize != ScreenSize()) AdaptCamera();
}

void CameraAdapter::AdaptCamera() {
    m_lastSize = ScreenSize();
    const float aspect = m_lastSize.x / m_lastSize.y;
    EngineLog::Info("Camera Adapt Rect, Current Ratio: {0}", aspect);
    // At most one side shrinks while minRatio does not exceed maxRatio. With limits 0 and 1, an
    // aspect of 1.778 gives 1 / 1.778 = 0.5625 of the width.
    m_ratios = {aspect > maxRatio ? maxRatio / aspect : 1, aspect < minRatio ? aspect / minRatio : 1};
    StartRoutine(Fit());
}

Routine CameraAdapter::Fit() {
    while (m_updateRect) co_await NextFrame{};
    if (m_ratios == Vector2(1) || cameras.empty()) {
        m_backdrop.Hide();
        ApplyRects(m_ratios);
        co_return;
    }

    // Stopped half-way, it leaves the way free and has the next frame step begin again.
    m_updateRect = true;
    bool finished = false;
    const ScopeExit release([&] {
        m_updateRect = false;
        // No real screen has size zero, so OnFrame is sure to see a difference.
        if (!finished) m_lastSize = {};
    });
    ApplyRects(Vector2(1));
    co_await EndOfFrame{};
    m_backdrop.Show(backGroundColor, backGroundTexture, textureRepeat);
    ApplyRects(m_ratios);
    finished = true;
}

void CameraAdapter::ApplyRects(Vector2 ratios) const {
    for (const Handle<Camera>& camera : cameras)
        if (camera) camera->Viewport = Rect::Between((1.0f - ratios) / 2.0f, (1.0f + ratios) / 2.0f);
}

}  // namespace gamehost
