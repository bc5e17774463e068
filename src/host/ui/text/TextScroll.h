#pragma once

#include "engine/scene/Curve.h"
#include "engine/ui/GraphicModifier.h"
#include "engine/ui/text/Text.h"

namespace gamehost {

class RectMaskSelf;

enum class TextScrollMode { Vertical, Horizontal };

/// Scrolls a plain label's text that does not fit its rectangle along one axis: it rests at its start for the
/// start delay, moves at `moveSecond` to its end, rests there for the stop delay, and starts again when it loops.
/// While enabled the label overflows along that axis and, with `maskSelf`, a self-mask on the object clips it.
/// Offsets are in pixels of the label's canvas. A scroll moves the mesh; it never lays the text out again.
class TextScroll final : public GraphicModifier {
public:
    Handle<Text> text;
    Handle<RectTransform> rectTransform;
    Handle<RectMaskSelf> rectMaskSelf;
    /// Maps the moving phase's progress, 0 to 1, while `isCurve` is on.
    std::optional<Curve> curve;
    /// The shift that is shown now.
    float offsetValue = 1;

    bool maskSelf() const { return _maskSelf; }
    void SetMaskSelf(bool on);
    bool isReverse() const { return _isReverse; }
    void SetIsReverse(bool on);
    bool isCurve() const { return _isCurve; }
    /// Turned on, it starts from a flat line at 0, which holds the text at its start until a real curve is set.
    void SetIsCurve(bool on);
    bool enableLoop() const { return _enableLoop; }
    void SetEnableLoop(bool on);
    TextScrollMode mode() const { return _mode; }
    void SetMode(TextScrollMode mode);
    float startDelayTime() const { return _startDelayTime; }
    void SetStartDelayTime(float seconds) { _startDelayTime = seconds; }
    float stopDelayTime() const { return _stopDelayTime; }
    void SetStopDelayTime(float seconds) { _stopDelayTime = seconds; }
    /// Before the start (x) and after the end (y).
    Vector2 padding() const { return _padding; }
    void SetPadding(Vector2 padding);
    /// In units a second.
    float moveSecond() const { return _moveSecond; }
    void SetMoveSecond(float speed);
    float offsetMin() const { return _offsetMin; }
    void SetOffsetMin(float offset);
    float offsetMax() const { return _offsetMax; }
    void SetOffsetMax(float offset);

    /// Takes the label and the rectangle of its own object.
    void Reset();
    void SetDirty() { _srcDirty = true; }
    /// Back to the start of the cycle.
    void Restart();
    void InitCurve();
    /// Advances the cycle by the frame's time and has the label drawn at the new offset.
    void UpdateBeat();
    /// Lets the label overflow along the scrolled axis, and gives the other axis its own mode back.
    void OnModeChange();
    /// Finds the offsets for the label's present text and rectangle; restarts when they moved by more than two
    /// and a half font sizes.
    void OnTextChange();

    void ModifyMesh(Geometry& mesh) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { ApplyMaskSelf(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { UpdateBeat(); }

private:
    /// Finds, adds or enables the self-mask as `maskSelf` asks.
    void ApplyMaskSelf();
    void SetOffset(float& offset, float value);

    TextScrollMode _mode = TextScrollMode::Horizontal;
    bool _maskSelf = true;
    bool _isReverse = false;
    bool _enableLoop = true;
    float _startDelayTime = 1;
    float _stopDelayTime = 1;
    Vector2 _padding{10, 10};
    float _moveSecond = 80;
    bool _isCurve = false;

    float _offsetMin = 0;
    float _offsetMax = 0;
    float _curTime = 0;
    float _loopTime = 0;
    HorizontalWrapMode _originHorizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode _originVertical = VerticalWrapMode::Truncate;
    bool _originNoRectMaskSelf = false;
    bool _srcDirty = false;
    Action<> m_onTextChange;
};

}  // namespace gamehost
