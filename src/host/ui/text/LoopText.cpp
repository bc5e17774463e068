/*
 * Drives a repeating scroll by feeding an offset taken from the clock into the making of the mesh.
 * OnFrame derives `offsetValue` from the time since `_startLoopTime` and refreshes the geometry
 * when it changes. PopulateMesh keeps two layouts in `m_lines`, derives `offsetMin` and
 * `offsetMax` from them and emits the shifted glyphs. A change to the label drops those layouts
 * and restarts the cycle on the next frame that gets past OnFrame's first check.
 */
#include "host/ui/text/LoopText.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void LoopText::Describe(Fields& fields) {
    Text::Describe(fields);
    fields("enableLoop", enableLoop);
    fields("offsetValue", offsetValue);
    fields("offsetMin", offsetMin);
    fields("offsetMax", offsetMax);
    fields("startDelayTime", startDelayTime);
    fields("movePerSecond", movePerSecond);
    fields("stopDelayTime", stopDelayTime);
}

void LoopText::OnCreate() {
    Text::OnCreate();
    // Both events restart the cycle, so a scroll step that raised either of them would keep
    // sending the text back to its start.
    _dirtyCallback = [this] {
        _srcDirty = true;
        m_lines.reset();
    };
    VerticesDirtied += _dirtyCallback;
    LayoutDirtied += _dirtyCallback;
}

void LoopText::UpdateLoopTime() {
    _loopTime = (offsetMax + offsetMin) / movePerSecond;
}

void LoopText::OnFrame() {
    Text::OnFrame();
    if (!enableLoop && offsetMin != 0 && offsetMax != 0) return;
    const double now = Time::Now();
    // The exchange stands first so that short-circuiting cannot leave the flag set for another
    // restart.
    if (std::exchange(_srcDirty, false) || startDelayTime != _lastStartDelayTime ||
        movePerSecond != _lastMovePerSecond || stopDelayTime != _lastStopDelayTime) {
        _lastStartDelayTime = startDelayTime;
        _lastMovePerSecond = movePerSecond;
        _lastStopDelayTime = stopDelayTime;
        _startLoopTime = now;
        UpdateLoopTime();
    }

    // The shift runs from `offsetMin` to -`offsetMax`. With 0 and 100, a delay of 1 and a loop
    // time of 5, t = 3.5 is half way and gives -50. The last branch only resets the clock, so the
    // end shows for that frame too.
    const float t = static_cast<float>(now - _startLoopTime), shown = offsetValue;
    if (t < startDelayTime)
        offsetValue = offsetMin;
    else if (t < startDelayTime + _loopTime)
        offsetValue = offsetMin - (t - startDelayTime) / _loopTime * (offsetMin + offsetMax);
    else if (t < startDelayTime + _loopTime + stopDelayTime)
        offsetValue = -offsetMax;
    else
        _startLoopTime = now;
    // Moving its own glyphs is no change to the label, so nobody hears of it.
    if (offsetValue != shown) RefreshGeometry();
}

void LoopText::PopulateMesh(Geometry& mesh) {
    if (!enableLoop) return Text::PopulateMesh(mesh);
    // A hidden label gives its texture up.
    if (!m_lines || m_lines->pixelsPerUnit != PixelsPerUnit() || MainTexture() != m_lines->overflowing.texture) {
        TextLayout::Settings settings = LayoutSettings();
        // The wrapped pass gives only the window's box; the overflowing pass gives the glyphs that
        // move through it.
        settings.horizontal = HorizontalWrapMode::Wrap;
        const Rect wrapped = BuildQuads(LayOut(settings)).Box();
        settings.horizontal = HorizontalWrapMode::Overflow;
        TextQuads overflowing = BuildQuads(LayOut(settings));
        const Rect whole = overflowing.Box();
        m_lines = Lines{.wrapped = wrapped,
                        .overflowing = std::move(overflowing),
                        .whole = whole,
                        .pixelsPerUnit = PixelsPerUnit()};
    }
    const Rect& area = m_lines->wrapped;
    const std::vector<Vertex>& glyphs = m_lines->overflowing.vertices;
    const Rect& whole = m_lines->whole;
    // For a window from 0 to 100 and a line from -80 to 180, both are 80: a shift of 80 shows the
    // line's start, and -80 its end.
    const float min = area.Min().x - whole.Min().x, max = whole.Max().x - area.Max().x;
    if (min != offsetMin || max != offsetMax) {
        offsetMin = min;
        offsetMax = max;
        UpdateLoopTime();
    }
    if (glyphs.empty()) return;

    // The canvas puts the label's origin on a pixel, so the text always scrolls, and only the glyphs wholly
    // inside the area show.
    for (std::size_t first = 0; first + 4 <= glyphs.size(); first += 4) {
        bool inside = true;
        for (std::size_t i = 0; i < 4; ++i) {
            // The shift is applied to a copy, as the kept glyphs must stay unshifted or the
            // offsets would add up from mesh to mesh.
            m_TempVerts[i] = glyphs[first + i];
            m_TempVerts[i].position.x += offsetValue;
            inside = inside && PointInRange(m_TempVerts[i].position, area.Min(), area.Max());
        }
        if (inside) TextQuads::Append(mesh, m_TempVerts);
    }
}

}  // namespace gamehost
