#pragma once

#include "engine/ui/Graphic.h"

namespace gamehost {

/// The caret or the selection of an input field, which puts it below its label for as long as it is edited.
class InputCaret final : public Graphic {
public:
    /// In local space, which is that of the label.
    void SetRects(const std::vector<Rect>& rects) { SetField(m_rects, rects); }

private:
    void PopulateMesh(Geometry& mesh) override {
        for (const Rect& rect : m_rects) mesh.AppendQuad(rect, {0, 0, 1, 1}, Color32::From(GetColor()));
    }

    std::vector<Rect> m_rects;
};

}  // namespace gamehost
