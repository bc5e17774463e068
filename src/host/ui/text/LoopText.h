#pragma once

#include "engine/ui/text/Text.h"

namespace gamehost {

/// A plain label that shows a long text on one line and scrolls it across its rectangle: it rests at its start
/// for `startDelayTime`, moves left at `movePerSecond` until its end shows, rests for `stopDelayTime`, and starts
/// again. Only the glyphs that lie wholly inside the rectangle's text area are drawn. All lengths are in the
/// label's units. Reached by templates only.
class LoopText final : public Text {
public:
    bool enableLoop = true;
    /// The shift that is shown now.
    float offsetValue = 1;
    // How far the text moves before it starts and after it ends, found whenever its mesh is made.
    float offsetMin = 0;
    float offsetMax = 0;
    float startDelayTime = 1;
    float movePerSecond = 20;
    float stopDelayTime = 1;

    /// Whether the point lies within the two along x; y does not count.
    static bool PointInRange(Vector2 point, Vector2 min, Vector2 max) {
        return point.x >= min.x && point.x <= max.x;
    }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void PopulateMesh(Geometry& mesh) override;

private:
    /// The two layouts that the scroll runs between, kept until the label changes.
    struct Lines {
        /// The text area, wrapped in the rectangle.
        Rect wrapped;
        /// The whole text on one line, four vertices a glyph, and the box around it.
        TextQuads overflowing;
        Rect whole;
        float pixelsPerUnit = 0;
    };

    void UpdateLoopTime();

    float _lastStartDelayTime = 0;
    float _lastMovePerSecond = 0;
    float _lastStopDelayTime = 0;
    double _startLoopTime = 0;
    float _loopTime = 0;
    bool _srcDirty = true;
    Action<> _dirtyCallback;
    std::array<Vertex, 4> m_TempVerts{};
    std::optional<Lines> m_lines;
};

}  // namespace gamehost
