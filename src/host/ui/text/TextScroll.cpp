/*
 * Turns the distance by which a text overflows into a timed shift of its mesh. OnTextChange
 * measures the label and sets `_offsetMin` and `_offsetMax`; UpdateBeat carries `_curTime` through
 * delay, movement and stop to get `offsetValue`; ModifyMesh adds that to the vertices. Changes to
 * the offsets or speed raise `_srcDirty`, on which UpdateBeat works out the loop time again.
 * OnEnable records the label's overflow modes and listens for layout changes, and OnDisable undoes
 * both.
 */
#include "host/ui/text/TextScroll.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "host/ui/masks/RectMaskSelf.h"

namespace gamehost {
namespace {

/// Which end of the scrolled axis the anchor lies at: 0 for the start (top or left), 1 for the middle, 2 for the
/// end.
int GroupOf(Alignment anchor, TextScrollMode mode) {
    // Anchors run row by row, three to a row: 5 is in row 1 and column 2, so it gives 1 when
    // vertical and 2 when horizontal.
    const int place = static_cast<int>(anchor);
    return mode == TextScrollMode::Vertical ? place / 3 : place % 3;
}

Curve FlatCurve() {
    return Curve({{.time = 0, .value = 0}, {.time = 1, .value = 0}});
}

}  // namespace

void TextScroll::SetMaskSelf(bool on) {
    _maskSelf = on;
    ApplyMaskSelf();
}

void TextScroll::SetIsReverse(bool on) {
    _isReverse = on;
    OnTextChange();
}

void TextScroll::SetIsCurve(bool on) {
    _isCurve = on;
    // Either call discards the curve that was set before, so a custom curve must be assigned after
    // this one.
    curve = on ? std::optional(FlatCurve()) : std::nullopt;
    SetDirty();
}

void TextScroll::SetEnableLoop(bool on) {
    _enableLoop = on;
    SetDirty();
}

void TextScroll::SetMode(TextScrollMode mode) {
    _mode = mode;
    OnModeChange();
    OnTextChange();
}

void TextScroll::SetPadding(Vector2 padding) {
    const Vector2 apart = padding - _padding;
    // The squared distance is compared, so paddings less than 0.00001 apart count as equal.
    if (glm::dot(apart, apart) < 1e-10f) return;
    _padding = padding;
    OnTextChange();
}

void TextScroll::SetMoveSecond(float speed) {
    _moveSecond = speed;
    SetDirty();
}

void TextScroll::SetOffsetMin(float offset) {
    _offsetMin = offset;
    SetDirty();
}

void TextScroll::SetOffsetMax(float offset) {
    _offsetMax = offset;
    SetDirty();
}

void TextScroll::Reset() {
    text = GetComponent<Text>();
    rectTransform = Handle<RectTransform>(&GetRectTransform());
}

void TextScroll::Restart() {
    _curTime = 0;
    offsetValue = _offsetMin;
}

void TextScroll::InitCurve() {
    curve = FlatCurve();
}

void TextScroll::ApplyMaskSelf() {
    if (!rectMaskSelf) rectMaskSelf = GetComponent<RectMaskSelf>();
    if (!_maskSelf) {
        if (rectMaskSelf) rectMaskSelf->SetEnabled(false);
        return;
    }
    if (!rectMaskSelf) {
        rectMaskSelf = Owner().AddComponent<RectMaskSelf>();
        // Remembers that the mask was added here, so that OnDisable switches off only such a mask
        // and leaves one that the object already had.
        _originNoRectMaskSelf = true;
    }
    rectMaskSelf->SetEnabled(true);
}

void TextScroll::OnEnable() {
    if (!text) text = GetComponent<Text>();
    if (!rectTransform) rectTransform = Handle<RectTransform>(&GetRectTransform());
    if (_isCurve && !curve) InitCurve();
    if (text) {
        // Both modes are recorded before OnModeChange runs, since it writes the recorded mode back
        // to the axis that does not scroll.
        _originHorizontal = text->HorizontalOverflow();
        _originVertical = text->VerticalOverflow();
        m_onTextChange = [self = Handle<TextScroll>(this)] {
            if (self) self->OnTextChange();
        };
        text->LayoutDirtied += m_onTextChange;
    }
    ApplyMaskSelf();
    OnModeChange();
    OnTextChange();
    SetDirty();
    GraphicModifier::OnEnable();
}

void TextScroll::OnDisable() {
    if (text) text->LayoutDirtied -= std::exchange(m_onTextChange, {});
    if (_originNoRectMaskSelf && rectMaskSelf) rectMaskSelf->SetEnabled(false);
    if (text && _originHorizontal != HorizontalWrapMode::Overflow) text->SetHorizontalOverflow(_originHorizontal);
    if (text && _originVertical != VerticalWrapMode::Overflow) text->SetVerticalOverflow(_originVertical);
    GraphicModifier::OnDisable();
}

void TextScroll::OnModeChange() {
    if (!text) return;
    if (_mode == TextScrollMode::Vertical) {
        _originVertical = text->VerticalOverflow();
        text->SetHorizontalOverflow(_originHorizontal);
        text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    } else {
        _originHorizontal = text->HorizontalOverflow();
        text->SetVerticalOverflow(_originVertical);
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    }
}

// Marks the loop time stale only when the offset really changes.
void TextScroll::SetOffset(float& offset, float value) {
    if (std::exchange(offset, value) != value) SetDirty();
}

void TextScroll::OnTextChange() {
    if (!text) return;
    const float lastMin = _offsetMin, lastMax = _offsetMax;
    const float unit = 1 / text->PixelsPerUnit();
    const bool vertical = _mode == TextScrollMode::Vertical;
    const Rect box = text->VertexBox(text->CurrentLayout());
    const float extent = vertical ? box.height : box.width;
    const float room = vertical ? text->GetRect().height : text->GetRect().width;

    // `extent` is in pixels and `room` in the label's units, so `unit` converts before they are
    // compared. A text that fits gets zero offsets and stays still.
    if (unit * extent <= room) {
        SetOffset(_offsetMin, 0);
        SetOffset(_offsetMax, 0);
        _curTime = 0;
        offsetValue = 0;
    } else {
        // The overflow is in pixels. At 2 pixels per unit, 600 pixels of text take 300 units; in a
        // room of 200 the overflow is 600 * 100 / 300 = 200 pixels.
        const float overflow = extent * (unit * extent - room) / (unit * extent);
        // The anchor decides how the travel is split, not its length. With an overflow of 200 and
        // padding of 10 and 10, the offsets are 10 and 210 at the start, 110 and 110 in the
        // middle, 210 and 10 at the end: 220 in each case.
        switch (GroupOf(text->GetAlignment(), _mode)) {
            case 0:
                SetOffset(_offsetMin, _padding.x);
                SetOffset(_offsetMax, overflow + _padding.y);
                break;
            case 1:
                SetOffset(_offsetMin, (overflow + _padding.x + _padding.y) * 0.5f);
                SetOffset(_offsetMax, (overflow + _padding.x + _padding.y) * 0.5f);
                break;
            default: SetOffset(_offsetMin, overflow + _padding.x); SetOffset(_offsetMax, _padding.y);
        }
    }
    // Together with the change of sign in UpdateBeat, the swap runs the same path backwards: 10 to
    // -210 becomes -210 to 10.
    if (_isReverse && _offsetMin != _offsetMax) {
        std::swap(_offsetMin, _offsetMax);
        SetDirty();
    }
    // Smaller changes keep the scroll's place in its cycle. A font size of 24 at 2 pixels per unit
    // gives a threshold of 30.
    const float restartDistance = unit * text->FontSize() * 2.5f;
    if (std::abs(_offsetMin - lastMin) > restartDistance || std::abs(_offsetMax - lastMax) > restartDistance)
        Restart();
}

void TextScroll::UpdateBeat() {
    if (!text) return;
    // The sum of the offsets is the whole travel: 220 at a speed of 80 takes 2.75 seconds.
    if (std::exchange(_srcDirty, false)) _loopTime = std::abs((_offsetMax + _offsetMin) / _moveSecond);

    const float shown = offsetValue;
    const float dt = Time::Delta();
    if (_curTime < _startDelayTime) {
        offsetValue = _offsetMin;
        _curTime += dt;
    } else if (_curTime < _startDelayTime + _loopTime) {
        // This branch is reached only with a positive `_loopTime`, so the division never meets
        // zero. With offsets 10 and 210, progress 0.5 gives -100. The clamp below holds a curve
        // that overshoots to the two ends.
        float progress = (_curTime - _startDelayTime) / _loopTime;
        if (_isCurve && curve) progress = curve->Evaluate(progress);
        offsetValue = _offsetMin + (-_offsetMax - _offsetMin) * std::clamp(progress, 0.0f, 1.0f);
        _curTime += dt;
    } else if (_curTime < _startDelayTime + _loopTime + _stopDelayTime) {
        offsetValue = -_offsetMax;
        _curTime += dt;
    } else if (_enableLoop) {
        _curTime = 0;
        offsetValue = _offsetMin;
    } else {
        // At rest, the end stays as it was last shown.
        return;
    }
    // The resting branch returns before this line; otherwise the sign would flip on every frame at
    // rest.
    if (_isReverse) offsetValue = -offsetValue;
    if (offsetValue != shown) text->SetVerticesDirty();
}

void TextScroll::ModifyMesh(Geometry& mesh) {
    if (!text) return;
    // Offsets are in pixels and vertices in units. Unless reversed, the offset falls during the
    // cycle, so a horizontal text moves left and the negated vertical shift moves it up.
    const float shift = offsetValue / text->PixelsPerUnit();
    const Vector3 move = _mode == TextScrollMode::Vertical ? Vector3(0, -shift, 0) : Vector3(shift, 0, 0);
    // A shift keeps the triangles as they are, so the stream is moved where it lies.
    for (Vertex& vertex : mesh.EditVertices()) vertex.position += move;
}

void TextScroll::Describe(Fields& fields) {
    GraphicModifier::Describe(fields);
    fields("text", text);
    fields("rectTransform", rectTransform);
    fields("rectMaskSelf", rectMaskSelf);
    fields("_mode", _mode);
    fields("_maskSelf", _maskSelf);
    fields("_isReverse", _isReverse);
    fields("_enableLoop", _enableLoop);
    fields("_startDelayTime", _startDelayTime);
    fields("_stopDelayTime", _stopDelayTime);
    fields("_padding", _padding);
    fields("_moveSecond", _moveSecond);
    fields("_isCurve", _isCurve);
    fields("curve", curve);
    fields("_offsetMin", _offsetMin);
    fields("_offsetMax", _offsetMax);
    fields("offsetValue", offsetValue);
}

}  // namespace gamehost
